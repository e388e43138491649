#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QtCore>
#include <QtGui>
#include <QtTest>
#include <QtWidgets>
