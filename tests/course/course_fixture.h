#pragma once
// A run on the whole demo course as make-demo builds it (without the lesson videos, which
// the media recorder never plays), for the tests that walk or soak the course.

#include "demo_builder.h"
#include "harness/harness.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "shell/frmFrame.h"
#include "shell/module.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace course {

class DemoCourseTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness::ResetRun();
        ASSERT_TRUE(dir_.isValid());
        build::DemoOptions o;
        o.root = dir_.path();
        o.videos = false;
        QString error;
        ASSERT_TRUE(build::MakeDemo(o, &error)) << error.toStdString();
        studentNo_ = o.studentNo;
        plat::Where().drivesRoot = dir_.path() + QStringLiteral("/drives");
        plat::Where().programFolder = dir_.path() + QStringLiteral("/program");
        plat::Where().settingsFile = dir_.path() + QStringLiteral("/settings.ini");
    }
    void TearDown() override {
        harness::ResetRun();
        plat::Where() = plat::Locations{};
    }

    QString ScoreFile() const {
        return dir_.path() + QStringLiteral("/drives/C/A_Oakmere/Main/DbScore_") + studentNo_ +
               QStringLiteral(".mdb");
    }

private:
    QTemporaryDir dir_;
    QString studentNo_;
};

} // namespace course
