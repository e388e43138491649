#pragma once
// The user-agent style sheet: how HTML 4 elements look before a page styles them.
// litehtml ships none. It is matched against every element of every page, so it
// holds only what textbook pages need.
namespace platform::html {

const char* userAgentStyleSheet();

}  // namespace platform::html
