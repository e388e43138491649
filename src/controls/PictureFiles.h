#pragma once
// What the picture controls do with a picture besides showing it: make it the
// desktop's wallpaper, write it into a file the pupil chose. Failures are reported.
#include <QByteArray>
#include <QImage>
#include <QString>

// Saves the picture as the bitmap `fileName` in the program's own writable folder
// and makes that the wallpaper, not tiled.
void PictureToWallpaper(const QImage& picture, const QString& fileName);
// Writes `bytes` into `path` whole, or reports that it could not.
bool WritePictureFile(const QString& path, const QByteArray& bytes);
// `path` with `extension` (".jpg") added when its file name has none.
QString WithDefaultExtension(const QString& path, const QString& extension);
