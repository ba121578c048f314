#pragma once
// A window checked on the two screens the shop's machines have: every fault
// of its fit in its MDI area (frame, controls, scrolling, cut captions), and
// the name of a test case by its screen.

#include <gtest/gtest.h>

#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <string>

#include "support/WindowLayoutCheck.h"

namespace ScreenFit {

inline QStringList Faults(QWidget *window, QMdiArea *area, bool entryScreen)
{
    return WindowLayoutCheck::LayoutFaults(window, area) + WindowLayoutCheck::ScrollFaults(window, entryScreen) +
           WindowLayoutCheck::CaptionFaults(window) + WindowLayoutCheck::TabCaptionFaults(window);
}

inline QString SizeText(const QSize &size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

inline auto Sizes() { return ::testing::Values(QSize(1366, 768), QSize(1024, 768)); }

inline std::string CaseName(const ::testing::TestParamInfo<QSize> &info)
{
    return "at" + std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

}  // namespace ScreenFit
