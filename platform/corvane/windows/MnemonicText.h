#pragma once
// A control's label as Qt shows it: "~" marks the mnemonic (Qt's "&"), and a
// literal "&" stays one.

#include "platform/corvane/core/IString.h"

#include <QString>

QString mnemonicText(const IString& text);
