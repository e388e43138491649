#pragma once
// The state of the media objects in a dump: the movie of a Flash control, the file of
// a media control, the picture of an image, the items of a thumbnail strip.
#include <QJsonObject>
#include <QObject>

// Adds to `entry` what `object` plays or shows, when it is one of those.
void AddMediaState(const QObject& object, QJsonObject& entry);
