/*
 * Sorts a key press into a named virtual key or typed text, never both. Text is passed on only
 * when the virtual key is none, so handlers can test that first. The Shift, Ctrl and Alt states go
 * along in either case.
 */
#include "platform/corvane/windows/KeyTranslation.h"

#include <QKeyEvent>

IKeyboardEvent keyboardEventOf(IWindow* window, const QKeyEvent& key)
{
    using K = IKeyboardEvent;
    K::VirtualKey virtualKey = K::none;
    switch (key.key()) {
    // Shift+Tab can arrive as Key_Tab with Shift or as Key_Backtab; both become backTab.
    case Qt::Key_Tab: virtualKey = key.modifiers() & Qt::ShiftModifier ? K::backTab : K::tab; break;
    case Qt::Key_Backtab: virtualKey = K::backTab; break;
    case Qt::Key_Return: virtualKey = K::newLine; break;
    // Qt's Key_Enter is the one on the keypad, Key_Return the main one.
    case Qt::Key_Enter: virtualKey = K::enter; break;
    case Qt::Key_Escape: virtualKey = K::esc; break;
    case Qt::Key_Space: virtualKey = K::space; break;
    case Qt::Key_Backspace: virtualKey = K::backSpace; break;
    case Qt::Key_Delete: virtualKey = K::deleteKey; break;
    case Qt::Key_Insert: virtualKey = K::insert; break;
    case Qt::Key_Home: virtualKey = K::home; break;
    case Qt::Key_End: virtualKey = K::end; break;
    case Qt::Key_Up: virtualKey = K::up; break;
    case Qt::Key_Down: virtualKey = K::down; break;
    case Qt::Key_Left: virtualKey = K::left; break;
    case Qt::Key_Right: virtualKey = K::right; break;
    case Qt::Key_PageUp: virtualKey = K::pageUp; break;
    case Qt::Key_PageDown: virtualKey = K::pageDown; break;
    case Qt::Key_F1: virtualKey = K::f1; break;
    case Qt::Key_F2: virtualKey = K::f2; break;
    case Qt::Key_F10: virtualKey = K::f10; break;
    default:
        // F5 has no text and becomes other, while "a" is printable, stays none and sends its text.
        if (key.text().isEmpty() || !key.text().at(0).isPrint())
            virtualKey = K::other;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    // The text is UTF-8, so "é" reaches handlers as two bytes.
    return IKeyboardEvent(window, virtualKey,
                          virtualKey == K::none ? IString(key.text().toUtf8().toStdString()) : IString(),
                          modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier, modifiers & Qt::AltModifier);
}
