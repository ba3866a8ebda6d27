/*
 * Turns "~Cut & Paste" into "&Cut && Paste".
 */
#include "platform/corvane/windows/MnemonicText.h"

QString mnemonicText(const IString& text)
{
    QString shown = QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.length()));
    // This comes first, or the "&" made from "~" would be doubled too.
    shown.replace(u'&', QStringLiteral("&&"));
    shown.replace(u'~', u'&');
    return shown;
}
