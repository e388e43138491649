#pragma once
// What a built description holds, as JSON for authors' tools: every created object
// with its place and state, the messages shown and the commands handed to the host.
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include "platform/Dialogs.h"

class TSkStract;

// Every object of the engine in creation order: name, type, class, parent, bounds in
// its parent, visible and enabled flags, caption, text or down where it has one, a
// tree's items (caption, data, level, expanded, selected, checked) and history, a
// menu's items (caption, action, shortcut, checked), and what tables and charts hold
// (TableDump.h).
QJsonArray DumpObjects(TSkStract& engine);
// The message and error boxes shown from the `from`th on, in order, with kind and text.
QJsonArray DumpMessages(const platform::RecordingDialogs& dialogs, size_t from = 0);
// { "objects": ..., "messages": ..., "host": [command strings] }
QJsonDocument DumpInspection(TSkStract& engine, const platform::RecordingDialogs& dialogs,
                             const QStringList& host);
