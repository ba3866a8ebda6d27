#pragma once
// Runs a value editor modally as its caller does, with act run on the editor's
// window inside its modal loop once the window is active; the result is the
// editor's. act must end the dialog (or leave that to a key it sends).

#include "platform/corvane/windows/IFrameWindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

inline unsigned long runEditor(IFrameWindow& editor, const std::function<void()>& act)
{
    QTimer inModalLoop;
    inModalLoop.setSingleShot(true);
    QObject::connect(&inModalLoop, &QTimer::timeout, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), editor.widget());
        if (!QTest::qWaitForWindowActive(editor.widget())) {
            ADD_FAILURE() << "the editor never became active";
            editor.dismiss(99);
            return;
        }
        act();
        // Whatever act asserted, the dialog ends.
        if (editor.isVisible())
            editor.dismiss(98);
    });
    inModalLoop.start(0);
    return editor.showModally();
}
