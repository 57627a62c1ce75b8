/*
 * Checks how phone numbers and full names are masked before they are shown. Both work on
 * characters as a reader sees them, not on code units, so an emoji or an accented letter is
 * neither split nor counted twice.
 */
#include "class/invite/model/InviteMasks.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

// Other users' numbers never show whole: at most the first 3 and the last 4, and only while at least 4 stay hidden.
TEST(InviteMasksTest, PhoneNumbers)
{
    struct Case
    {
        const char *label;
        QString mobile;
        QString shown;
    };
    // The length after the last hyphen decides what shows: 11 or more give the first 3 and last 4,
    // 8 to 10 the last 4, 7 the last 3, 4 to 6 the last 2. The stars are four however many digits
    // they replace: 447700900123 hides five. The emoji case counts 4 + 7 + 1 = 12 characters, so
    // the flag is the last of the four kept at the end.
    const std::vector<Case> cases{
        {"country code and 11 digits", "86-13812345678", "138****5678"},
        {"11 digits without a code", "13812345678", "138****5678"},
        {"12 digits", "447700900123", "447****0123"},
        {"10 digits keep the last 4 only", "1-2025550143", "****0143"},
        {"8 digits", "49-15112345", "****2345"},
        {"7 digits keep the last 3", "1234567", "****567"},
        {"6 digits keep the last 2", "123456", "****56"},
        {"5 digits", "12345", "****45"},
        {"4 digits", "1234", "****34"},
        {"3 digits show nothing", "123", "****"},
        {"only the part after the last hyphen", "1-800-5551234", "****234"},
        {"ending in a hyphen", "86-", ""},
        {"empty", "", ""},
        // Four emoji of two code units each and a flag of two code points are one character each.
        {"grapheme clusters",
         QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82\xF0\x9F\x98\x83"
                           "1234567\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"),
         QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82****567\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(InviteMasks::maskPhoneNumber(c.mobile), c.shown);
    }
}

TEST(InviteMasksTest, FullNames)
{
    struct Case
    {
        const char *label;
        QString name;
        QString shown;
    };
    // Here each hidden character gets its own star, unlike in phone numbers: "Lewis" becomes L and
    // four stars. Words are joined again by single spaces, with none at the ends.
    const std::vector<Case> cases{
        {"two words of 4 and 5 letters", "Anna Lewis", "A*** L****"},
        {"a word between spaces", "  Ann  ", "A**"},
        {"runs of spaces collapse", "Ann   Lee", "A** L**"},
        {"one letter", "A", "A"},
        {"spaces only", "   ", ""},
        {"empty", "", ""},
        {"a combined first letter stays whole", QString::fromUtf8("E\xCC\x81mile"), QString::fromUtf8("E\xCC\x81****")},
        {"a combined later letter is one star", QString::fromUtf8("Zoe\xCC\x88"), "Z**"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(InviteMasks::maskFullName(c.name), c.shown);
    }
}
