/*
 * Drives fake controllers through the headless host and checks the flags that joypad derives from
 * them. A change to a control reaches joypad through the handlers attached to it, and the pads
 * write to one shared set of flags.
 */
#include "platform/joypad.h"

#include "host/headless/headlesshost.h"

#include <gtest/gtest.h>

namespace
{
class joypadtest : public ::testing::Test
{
protected:
    headlesshost host{"", 1920, 1080, 1};
    int pad1 = -1;

    void SetUp() override
    {
        // The host must be in place before joypad is used, and pad1 is added before init so that
        // init finds it already connected. joypad's flags belong to no fixture object, hence the
        // reset.
        sethost(&host.services);
        joypad::resetforrun();
        pad1 = host.controllers.adddevice("Some Pad", standardcontrolids());
        joypad::init();
    }
    // host dies with the fixture, so the global pointer to its services is cleared first.
    void TearDown() override { sethost(nullptr); }
};
} // namespace

TEST_F(joypadtest, buttonstakeonlyexactvalues)
{
    host.controllers.change(pad1, "BUTTON_96", 1);
    EXPECT_TRUE(joypad::BUTTON_O);
    host.controllers.change(pad1, "BUTTON_96", 0.5); // between 0 and 1: unchanged
    EXPECT_TRUE(joypad::BUTTON_O);
    host.controllers.change(pad1, "BUTTON_96", 0);
    EXPECT_FALSE(joypad::BUTTON_O);
    host.controllers.change(pad1, "BUTTON_104", 1); // bottom trigger: no effect anywhere
    EXPECT_FALSE(joypad::anybutton());
}

TEST_F(joypadtest, axisthresholds)
{
    // The threshold itself counts as centred. Going from 0.51 straight to -0.51 must also release
    // the right flag.
    const std::tuple<double, bool, bool> cases[] = {{0.5, false, false}, {-0.5, false, false},
                                                    {0.51, false, true}, {-0.51, true, false},
                                                    {0, false, false},   {1, false, true}};
    for (const auto& [value, left, right] : cases)
    {
        host.controllers.change(pad1, "AXIS_0", value);
        EXPECT_EQ(joypad::LEFT_STICK_LEFT, left) << value;
        EXPECT_EQ(joypad::LEFT_STICK_RIGHT, right) << value;
    }
}

TEST_F(joypadtest, padsshareflagsandsecondpaddoesnotdoublehandlers)
{
    const int pad2 = host.controllers.adddevice("Another Pad", standardcontrolids());
    for (const hostcontrol& c : host.controllers.devices[pad1].controls)
    {
        EXPECT_LE(c.handlers.size(), 1u) << c.id;
    }
    EXPECT_EQ(host.controllers.devices[pad1].controls[0].name, "unknown");
    host.controllers.change(pad1, "BUTTON_96", 1);
    host.controllers.change(pad2, "BUTTON_96", 0); // the last change wins
    EXPECT_FALSE(joypad::BUTTON_O);

    host.controllers.change(pad1, "BUTTON_96", 1);
    host.controllers.removedevice(pad1); // held when the pad went away: stays held
    EXPECT_TRUE(joypad::BUTTON_O);
}
