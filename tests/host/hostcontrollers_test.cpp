// The controller service: who hears a change, and when.
#include "host/hostcontrollers.h"

#include "host/hostservices.h"

#include <gtest/gtest.h>

namespace
{
// Puts the controller service through adding, enabling, changing and removing devices, and checks
// which callbacks run and with what. Subscribers are plain functions that append to the lists
// below, which outlive a single test, so the fixture empties them before each one. Its service is
// built anew for every test, so nothing is still subscribed from the test before.
std::vector<controlchange> heard;
std::vector<int> added;
std::vector<int> removed;

void record(const controlchange& c)
{
    heard.push_back(c);
}
// Can be told apart from record by the quote mark it adds to the id: "AXIS_0" is heard as
// "AXIS_0'".
void recordagain(const controlchange& c)
{
    heard.push_back({c.id + "'", c.value});
}

struct controllerstest : ::testing::Test
{
    hostcontrollers service;

    void SetUp() override
    {
        heard.clear();
        added.clear();
        removed.clear();
        service.ondeviceadded = [](int d) { added.push_back(d); };
        service.ondeviceremoved = [](int d) { removed.push_back(d); };
    }

    // Searches the device's controls by id and returns the service's own object, so that
    // subscribing to it takes effect there. The device index is not checked and must come from
    // adddevice; an unknown id throws, which fails the test.
    hostcontrol& control(int device, const std::string& id)
    {
        for (hostcontrol& c : service.devices[device].controls)
        {
            if (c.id == id)
            {
                return c;
            }
        }
        throw std::runtime_error("no control " + id);
    }
};
} // namespace

TEST_F(controllerstest, devicesarereportedwitheverypadcontrol)
{
    const int a = service.adddevice("Keyboard", standardcontrolids());
    const int b = service.adddevice("Pad", standardcontrolids());
    EXPECT_EQ(added, (std::vector<int>{a, b}));
    EXPECT_EQ(service.devices[b].name, "Pad");
    EXPECT_FALSE(service.devices[b].enabled) << "a device starts disabled";
    ASSERT_EQ(service.devices[a].controls.size(), 21u);
    EXPECT_EQ(service.devices[a].controls.front().id, "BUTTON_96");
    EXPECT_EQ(service.devices[a].controls.back().id, "AXIS_18");
}

TEST_F(controllerstest, onlyanenabledconnecteddevicedelivers)
{
    const int pad = service.adddevice("Pad", standardcontrolids());
    control(pad, "BUTTON_96").subscribe(record);
    service.change(pad, "BUTTON_96", 1);
    EXPECT_TRUE(heard.empty()) << "disabled";

    service.devices[pad].enabled = true;
    service.change(pad, "BUTTON_96", 1);
    service.change(pad, "BUTTON_97", 1); // nobody subscribed
    service.change(pad, "AXIS_99", 1);   // no such control
    service.change(7, "BUTTON_96", 1);   // no such device
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].id, "BUTTON_96");
    EXPECT_EQ(heard[0].value, 1);

    service.removedevice(pad);
    // The second call finds the device already gone and must not report it again.
    service.removedevice(pad);
    EXPECT_EQ(removed, (std::vector<int>{pad})) << "removed once";
    service.change(pad, "BUTTON_96", 0);
    EXPECT_EQ(heard.size(), 1u) << "a removed device delivers nothing";
}

TEST_F(controllerstest, subscribingtwiceaddsnothing)
{
    const int pad = service.adddevice("Pad", standardcontrolids());
    service.devices[pad].enabled = true;
    hostcontrol& axis = control(pad, "AXIS_0");
    axis.subscribe(record);
    axis.subscribe(record);
    // Three calls leave two subscribers, and they are called in the order they subscribed.
    axis.subscribe(recordagain);
    service.change(pad, "AXIS_0", -0.75);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].value, -0.75);
    EXPECT_EQ(heard[1].id, "AXIS_0'");
}

TEST_F(controllerstest, connectedlistsdevicesstillthereinorder)
{
    const int a = service.adddevice("A", {});
    const int b = service.adddevice("B", {});
    const int c = service.adddevice("C", {});
    service.removedevice(b);
    EXPECT_EQ(service.connected(), (std::vector<int>{a, c}));
    const int d = service.adddevice("B again", {});
    EXPECT_EQ(d, 3) << "a device's index is never reused";
    EXPECT_EQ(service.connected(), (std::vector<int>{a, c, d}));
}

TEST(hostservices, anunsetbackendhasnoservices)
{
    sethost(nullptr);
    EXPECT_EQ(host().audio, nullptr);
    EXPECT_EQ(host().stores, nullptr);
    hostservices mine;
    sethost(&mine);
    EXPECT_EQ(&host(), &mine);
    // The host is kept by address and mine ends with this test, so it is unset first.
    sethost(nullptr);
    EXPECT_NE(&host(), &mine);
}
