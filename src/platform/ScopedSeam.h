#pragma once
#include <memory>

namespace platform {

// Installs a seam object for the lifetime of a scope and restores the previous one.
template <class Seam, class Impl, std::unique_ptr<Seam> (*Install)(std::unique_ptr<Seam>)>
class ScopedSeam {
public:
  ScopedSeam() : impl_(new Impl), previous_(Install(std::unique_ptr<Seam>(impl_))) {}
  ~ScopedSeam() { Install(std::move(previous_)); }
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;
  Impl* operator->() const { return impl_; }
  Impl& operator*() const { return *impl_; }

private:
  Impl* impl_;
  std::unique_ptr<Seam> previous_;
};

}  // namespace platform
