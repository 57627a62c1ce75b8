#pragma once

#include "extension/DateEnvironment.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

// Pins the device's zone and the current moment for a test; restores the system values afterwards.
class DateFixture : public ::testing::Test
{
protected:
    void SetUp() override { useZone("Asia/Shanghai"); }
    void TearDown() override { DateEnvironment::reset(); }

    void useZone(const char *id)
    {
        zone = QTimeZone(QByteArray(id));
        ASSERT_TRUE(zone.isValid()) << id;
        DateEnvironment::setTimeZone(zone);
        DateEnvironment::setDefaultTimeZone(zone);
        DateEnvironment::setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // A moment given as local fields of the pinned zone.
    QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) const
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), zone);
    }
    void setNow(const QDateTime &moment)
    {
        DateEnvironment::setNow([moment] { return moment; });
    }

    QTimeZone zone;
};
