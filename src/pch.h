#pragma once
// Precompiled for every library: the Qt headers that nearly every unit includes.
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <memory>
#include <string>
#include <vector>
