/*
 * Drives a hexadecimal edit control through real key events and reads the result back in two ways:
 * line by line from the control, and as the plain text of its widget. Tests fill the control
 * first, then press keys and compare the lines with rows built from their parts.
 */
#include "HexControlFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTest>

#include <map>

void HexControlFixture::SetUp()
{
    frame = std::make_unique<IFrameWindow>(1011);
    // The control takes the frame as its parent, so the frame is made first and released last.
    control = std::make_unique<HexEditControl>(103, frame.get(), 8);
    frame->widget()->resize(600, 400);
    control->widget()->setGeometry(0, 0, 500, 300);
    frame->show();
    control->setFocus();
}

void HexControlFixture::TearDown()
{
    control.reset();
    frame.reset();
}

void HexControlFixture::fill(const std::string& data)
{
    control->setData(data);
    control->renderFrom(0, false);
}

void HexControlFixture::press(const std::string& keys)
{
    static const std::map<std::string, Qt::Key> named{{"Back", Qt::Key_Backspace}, {"Del", Qt::Key_Delete},
                                                      {"Left", Qt::Key_Left},      {"Right", Qt::Key_Right},
                                                      {"Up", Qt::Key_Up},          {"Down", Qt::Key_Down},
                                                      {"Home", Qt::Key_Home},      {"End", Qt::Key_End},
                                                      {"Ins", Qt::Key_Insert},     {"Enter", Qt::Key_Enter},
                                                      {"Return", Qt::Key_Return},  {"Tab", Qt::Key_Tab}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == '{') {
            // For "{Back}" at 0 the brace closes at 5, and the four characters from 1 on are the
            // name. Moving i to the closing brace lets the loop step past it. A name that is not
            // in the map makes at() throw.
            const std::size_t close = keys.find('}', i);
            QTest::keyClick(edit(), named.at(keys.substr(i + 1, close - i - 1)));
            i = close;
        } else {
            QTest::keyClick(edit(), keys[i]);
        }
    }
}

std::vector<std::string> HexControlFixture::lines() const
{
    std::vector<std::string> texts;
    for (unsigned long line = 0; line < control->numberOfLines(); ++line)
        texts.push_back(control->lineText(line).text());
    return texts;
}

std::string HexControlFixture::shownText() const
{
    return edit()->toPlainText().toStdString();
}

QPlainTextEdit* HexControlFixture::edit() const
{
    return static_cast<QPlainTextEdit*>(control->widget());
}

int HexControlFixture::widthOfX() const
{
    return QFontMetrics(edit()->font()).horizontalAdvance(QLatin1Char('X'));
}

std::string hexRow(const std::string& address, const std::string& hex, const std::string& characters)
{
    std::string padded = hex;
    // Eight triples of three characters make 24, so " 41 42" gets 18 spaces and the character
    // column stays aligned on a short last line.
    padded.resize(24, ' ');
    return address + ":" + padded + " " + characters;
}
