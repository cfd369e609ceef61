#pragma once

#include <QByteArrayView>

// What a known RTF control word does; every other word is Unknown and ignored.
enum class RtfWord {
    Unknown,
    Par,
    Line,
    Tab,
    Character, // a word that stands for one character (\emdash, \bullet ...)
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    Super,
    Sub,
    NoSuperSub,
    Plain,
    FontSize,
    Font,
    Color,
    Highlight,
    Pard,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    TabStop,
    DefaultTab,
    DefaultFont,
    UnicodeSkip,
    Unicode,
    Red,
    Green,
    Blue,
    FamilyRoman,
    FamilySwiss,
    FamilyModern,
    FamilyOther,
    FontTable,
    ColorTable,
    SkipDestination, // a group whose content is not part of the shown text
};

struct RtfControlWord {
    RtfWord word = RtfWord::Unknown;
    char16_t character = 0; // for RtfWord::Character
};

RtfControlWord LookupRtfWord(QByteArrayView name);
