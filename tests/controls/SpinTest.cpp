// The spin control on its own: typing, stepping, holding an arrow and changing the unit.

#include "rig/UiTest.h"

#include <tvkctl/spins/SpinBase.h>
#include <tvkctl/units/Units.h>
#include <tvkui/core/UiData.h>

using testing::Contains;
using testing::ElementsAre;

namespace
{
constexpr int kSpinID = 31;
// This order is also the order of the entries in the unit menu, and the count of 3 given to
// Initialize has to match it.
constexpr int kUnits[] = {UNIT_INCHES, UNIT_CENTIMETRES, UNIT_POINTS};

/// Records the codes of what its spin tells it.
class Parent : public CWnd
{
public:
    std::vector<UINT> heard;

    std::vector<UINT> Heard(UINT nCode) const
    {
        std::vector<UINT> matching;
        std::ranges::copy_if(heard, std::back_inserter(matching), [=](UINT nHeard) { return nHeard == nCode; });
        return matching;
    }

private:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // A control's WM_COMMAND carries its id in the low word, its code in the high word and its
        // window in lParam; a menu or accelerator has a null lParam and is not recorded.
        if (LOWORD(wParam) == kSpinID && lParam)
            heard.push_back(HIWORD(wParam));
        return TRUE;
    }
};

class Spin : public UiTest
{
protected:
    Spin()
    {
        TVKUIInit({});
        parent.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE)), "", WS_POPUP,
                        CRect(100, 100, 500, 300), nullptr, 0);
        spin.Create(0, CRect(20, 20, 140, 44), &parent, kSpinID);
        // One inch, between 0 and 10 inches, in steps of an eighth.
        spin.Initialize(0, 10, 0.125, kUnits, 3, 1, UNIT_INCHES, 1, 0, nullptr);
        Show(parent);
    }

    CPoint UpArrow() const { return ArrowPoint(SPIN_HIT_UP); }
    CPoint DownArrow() const { return ArrowPoint(SPIN_HIT_DOWN); }

    CPoint ArrowPoint(UINT nHit) const
    {
        const WSpinner& spinner = *spin.GetSpinner();
        const CRect& rect = nHit == SPIN_HIT_UP ? spinner.GetUpperRect() : spinner.GetLowerRect();
        // The spinner's rectangles count from the corner of the spin's window, so adding that
        // corner gives the screen point that the mouse needs.
        return WindowRect(spin).TopLeft() + rect.CenterPoint();
    }

    void TypeOver(std::string_view text)
    {
        // The click brings the focus, then Home and Shift+End select the old text, so that typing
        // replaces it instead of adding to it.
        user.Click(CentreOf(spin)).Key(VK_HOME).Keys({VK_SHIFT, VK_END}).Type(text);
    }

    // Declared before the spin because members are destroyed in reverse order: the child goes
    // first, while its parent still exists.
    Parent parent;
    WUnitSpinBase spin;
};
} // namespace

TEST_F(Spin, ShowsItsValueWithItsUnit)
{
    EXPECT_EQ(TextOf(spin), "1 in");
    spin.SetValue(2.54, UNIT_CENTIMETRES);
    EXPECT_EQ(TextOf(spin), "1 in");
    // 11 inches is beyond the maximum of 10: the call is refused and the inch stays, which the
    // next line reads as 72 points.
    EXPECT_FALSE(spin.SetValue(11));
    EXPECT_DOUBLE_EQ(spin.GetValue(UNIT_POINTS), 72);
}

TEST_F(Spin, ReturnTakesATypedValueAndEscapeShowsTheValueAgain)
{
    // "2.54 cm" is the inch already there, so nothing changes. "12" is out of range, "many" is no
    // number, "3 deg" is no length and 1e400 is too large for a double; all four bring back the
    // old value.
    const struct
    {
        const char* pszTyped;
        UINT nKey;
        const char* pszShown;
        double dValue;
    } cases[] = {
        {"2.5", VK_RETURN, "2.5 in", 2.5}, {"2.54 cm", VK_RETURN, "1 in", 1}, {"36pt", VK_RETURN, "0.5 in", 0.5},
        {"12", VK_RETURN, "1 in", 1},      {"many", VK_RETURN, "1 in", 1},    {"3 deg", VK_RETURN, "1 in", 1},
        {"4", VK_ESCAPE, "1 in", 1},       {"1e400", VK_RETURN, "1 in", 1},
    };
    for (const auto& [pszTyped, nKey, pszShown, dValue] : cases)
    {
        spin.SetValue(1);
        // Cleared after SetValue, so that the codes counted below come from the typing and the key
        // alone.
        parent.heard.clear();
        TypeOver(pszTyped);
        EXPECT_EQ(TextOf(spin), pszTyped);
        user.Key(nKey);
        EXPECT_EQ(TextOf(spin), pszShown) << pszTyped;
        EXPECT_DOUBLE_EQ(spin.GetValue(), dValue) << pszTyped;
        EXPECT_EQ(parent.Heard(SCN_CHANGED).size(), dValue != 1 ? 1u : 0u) << pszTyped;
        EXPECT_THAT(parent.heard, Contains(SCN_KEYSTROKE)) << pszTyped;
    }
}

TEST_F(Spin, KeysStepWithinTheRange)
{
    user.Click(CentreOf(spin)).Key(VK_UP).Key(VK_UP);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 1.25);
    EXPECT_EQ(parent.Heard(SCN_CHANGED).size(), 2u);
    // A page key steps by a whole inch, from 1.25 to 3.25. Six steps down then pass 2.25, 1.25 and
    // 0.25 and stop at 0, the minimum.
    user.Key(VK_PRIOR).Key(VK_PRIOR);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 3.25);
    for (int i = 0; i < 6; ++i)
        user.Key(VK_NEXT);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 0);
    user.Key(VK_DOWN);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 0);
}

TEST_F(Spin, AnArrowRepeatsWhileItIsHeldAndReportsOneChange)
{
    user.Press(UpArrow());
    EXPECT_EQ(spin.GetTrackedHit(), SPIN_HIT_UP);
    // From 1 to 2 takes eight steps of an eighth, hence the eight or more SCN_SPINNING below,
    // against a single SCN_CHANGED for the whole press.
    ASSERT_TRUE(WaitUntil([&] { return spin.GetValue() >= 2; }));
    user.Release();
    // Read after the release and compared again after Settle, which shows that the repeating has
    // really stopped.
    const double dReleasedAt = spin.GetValue();
    Settle();
    EXPECT_DOUBLE_EQ(spin.GetValue(), dReleasedAt);
    EXPECT_EQ(spin.GetTrackedHit(), SPIN_HIT_NONE);
    EXPECT_GE(parent.Heard(SCN_SPINNING).size(), 8u);
    EXPECT_THAT(parent.Heard(SCN_ENDSPIN), ElementsAre(SCN_ENDSPIN));
    EXPECT_THAT(parent.Heard(SCN_CHANGED), ElementsAre(SCN_CHANGED));
    EXPECT_EQ(::GetFocus(), spin.m_hWnd);

    user.Click(DownArrow());
    EXPECT_DOUBLE_EQ(spin.GetValue(), dReleasedAt - 0.125);
}

TEST_F(Spin, AnotherUnitFromTheMenuConvertsTheValueAndTheRange)
{
    user.RightClick(CentreOf(spin));
    ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
    EXPECT_THAT(EntriesOf(OpenMenu()), ElementsAre("Inches", "Centimetres", "Points"));
    user.Click(MenuEntry("Centimetres"));
    EXPECT_EQ(spin.GetUnit(), UNIT_CENTIMETRES);
    EXPECT_EQ(TextOf(spin), "2.54 cm");
    EXPECT_THAT(parent.Heard(SCN_UNITCHANGED), ElementsAre(SCN_UNITCHANGED));
    EXPECT_DOUBLE_EQ(spin.GetMaxValue(), 25.4);
    EXPECT_DOUBLE_EQ(spin.GetValue(UNIT_INCHES), 1);

    // The maximum was converted too, to 25.4 cm, so 26 is just too much and the old value returns.
    TypeOver("26");
    user.Key(VK_RETURN);
    EXPECT_EQ(TextOf(spin), "2.54 cm");
}

TEST_F(Spin, AnAmbiguousValueShowsNothingUntilTheUserGivesOne)
{
    spin.SetAmbiguous(TRUE);
    EXPECT_EQ(TextOf(spin), "");
    user.Click(CentreOf(spin)).Key(VK_RETURN);
    EXPECT_TRUE(spin.IsAmbiguous());
    EXPECT_TRUE(parent.Heard(SCN_CHANGED).empty());
    // The step counts from 0 and not from the inch held before: the result is 0.125, not 1.125.
    user.Key(VK_UP);
    EXPECT_FALSE(spin.IsAmbiguous());
    EXPECT_EQ(TextOf(spin), "0.125 in");
}

TEST(Units, ConvertOnlyLengthsIntoOneAnother)
{
    EXPECT_DOUBLE_EQ(UNITConvert(1, UNIT_INCHES, UNIT_MILLIMETRES), 25.4);
    // Pixels count as 96 to the inch, so 96 of them make 72 points whatever the screen.
    EXPECT_DOUBLE_EQ(UNITConvert(96, UNIT_PIXELS, UNIT_POINTS), 72);
    EXPECT_DOUBLE_EQ(UNITConvert(3, UNIT_PICAS, UNIT_INCHES), 0.5);
    // An angle has no length, so the number comes back as it was.
    EXPECT_DOUBLE_EQ(UNITConvert(45, UNIT_DEGREES, UNIT_INCHES), 45);
    EXPECT_FALSE(UNITCanConvert(UNIT_PERCENT, UNIT_POINTS));
    EXPECT_TRUE(UNITCanConvert(UNIT_PERCENT, UNIT_PERCENT));

    // A unit without a number, an unknown unit and "nan" give no result at all, whereas a bare "7"
    // below gives a number with its unit left unset.
    EXPECT_FALSE(UNITParse("cm"));
    EXPECT_FALSE(UNITParse("2 furlongs"));
    EXPECT_FALSE(UNITParse("nan"));
    EXPECT_EQ(UNITParse(" -2.5 CM ")->unit, UNIT_CENTIMETRES);
    EXPECT_DOUBLE_EQ(UNITParse("3\"")->dValue, 3);
    EXPECT_FALSE(UNITParse("7")->unit.has_value());
}
