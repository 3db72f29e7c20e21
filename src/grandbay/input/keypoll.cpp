/*
 * Turns key and touch events into state that play can read: a bit for each held key, up to 20
 * touches, and a left or right push from the one touch that acts as the control stick. The touches
 * lie in parallel arrays, packed at the front in the order they began, with touchPoints as their
 * count. A touch is known by its id, since its slot shifts when an earlier one ends. The stick's
 * zone and dead zone come from definestickrange, which has to run before the touches it should
 * apply to.
 */
#include "grandbay/input/keypoll.h"

#include "host/hostservices.h"

#include <algorithm>

KeyPoll::KeyPoll() : states(32, 0), touchx(20, 0), touchy(20, 0), touchid(20, -1)
{
    // The callbacks hold this object's address, so it must stay in place for as long as the host
    // may call them.
    host().onactivate.push_back([this] { activationchanged(); });
    host().ondeactivate.push_back([this] { activationchanged(); });
}

bool KeyPoll::isDown(int) const
{
    return false;
}

bool KeyPoll::isUp(int) const
{
    return true;
}

void KeyPoll::definestickrange(int x, int y, int d)
{
    controlstick_xrange = x;
    controlstick_yrange = y;
    deadzone = d;
    deadzone_inner = std::min(d / 2, 1);
}

int KeyPoll::gettouchx() const
{
    // The newest touch answers. With none down, slot 0 still holds where the last finger was, or 0
    // before the first touch.
    return touchx[touchPoints > 0 ? touchPoints - 1 : 0];
}

int KeyPoll::gettouchy() const
{
    return touchy[touchPoints > 0 ? touchPoints - 1 : 0];
}

bool KeyPoll::keydown(int code, bool isescape, bool isback)
{
    if (code >= 0 && code < 256)
    {
        // One bit per code, 32 bytes for 256 codes: code 37 is bit 5 of byte 4.
        states[code / 8] |= uint8_t(1 << (code % 8));
    }
    return isescape || isback;
}

void KeyPoll::keyup(int code)
{
    if (code >= 0 && code < 256)
    {
        states[code / 8] &= uint8_t(~(1 << (code % 8)));
    }
}

void KeyPoll::activationchanged()
{
    std::fill(states.begin(), states.begin() + 8, 0);
}

int KeyPoll::touchslot(int id) const
{
    for (unsigned int i = 0; i < touchPoints; i++)
    {
        if (touchid[i] == id)
        {
            return int(i);
        }
    }
    return -1;
}

void KeyPoll::touchbegin(int id, int x, int y)
{
    // A touch beyond the twentieth gets no slot, so its later moves and its end find none and
    // change nothing.
    if (touchPoints >= 20)
    {
        return;
    }
    touchx[touchPoints] = x;
    touchy[touchPoints] = y;
    touchid[touchPoints] = id;
    if (controlstick == -1 && x < controlstick_xrange && y > controlstick_yrange)
    {
        controlstick = id;
        controlstick_x = x;
        controlstick_y = y;
        pushleft = false;
        pushright = false;
        firstmove = true;
    }
    touchPoints++;
    press = click = clickheld = hasclicked = true;
}

void KeyPoll::touchmove(int id, int x, int y)
{
    const int slot = touchslot(id);
    if (slot < 0)
    {
        return;
    }
    touchx[slot] = x;
    touchy[slot] = y;
    if (id != controlstick)
    {
        return;
    }
    // The first sideways move pushes at once, without crossing the dead zone. With a dead zone of
    // 10, a touch at 100 moved to 99 pushes left and puts the centre at 109, one dead zone behind
    // the finger.
    if (firstmove)
    {
        if (x < controlstick_x)
        {
            pushleft = true;
            pushright = false;
            controlstick_x = x + deadzone;
            controlstick_y = y;
            firstmove = false;
        }
        else if (x > controlstick_x)
        {
            pushright = true;
            pushleft = false;
            controlstick_x = x - deadzone;
            controlstick_y = y;
            firstmove = false;
        }
    }
    else if (x < controlstick_x - deadzone)
    {
        pushleft = true;
        pushright = false;
        controlstick_x = x + deadzone;
    }
    else if (x > controlstick_x + deadzone)
    {
        pushright = true;
        pushleft = false;
        // The centre trails the finger, so turning back acts soon: pushing right at 150 with a
        // dead zone of 10 centres on 140, where 139 to 141 releases and anything below 130 pushes
        // left. Positions between keep the current push.
        controlstick_x = x - deadzone;
    }
    else if (x >= controlstick_x - deadzone_inner && x <= controlstick_x + deadzone_inner)
    {
        pushleft = false;
        pushright = false;
    }
}

void KeyPoll::touchend(int id)
{
    if (id == controlstick)
    {
        controlstick = -1;
        pushleft = pushright = firstmove = false;
        controlstick_x = controlstick_y = -1;
    }
    const int slot = touchslot(id);
    if (slot < 0)
    {
        return;
    }
    // Closing the gap in order keeps the newest touch last, where gettouchx and gettouchy look:
    // ending 8 of 7, 8, 9 leaves 7, 9.
    for (unsigned int i = unsigned(slot); i + 1 < touchPoints; i++)
    {
        touchx[i] = touchx[i + 1];
        touchy[i] = touchy[i + 1];
        touchid[i] = touchid[i + 1];
    }
    touchPoints--;
    touchid[touchPoints] = -1;
    // The press flags belong to all touches together, so they fall only when the last finger
    // lifts.
    if (touchPoints == 0)
    {
        press = click = clickheld = hasclicked = false;
    }
}
