// The key and touch poller. Its key test answers false for every key, so no keyboard test of
// the game ever fires; the controller is the game's only live input.
#pragma once

#include <cstdint>
#include <vector>

class KeyPoll
{
public:
    std::vector<uint8_t> states;
    std::vector<int> touchx;
    std::vector<int> touchy;
    std::vector<int> touchid;
    unsigned int touchPoints = 0;
    bool press = false;
    bool click = false;
    bool clickheld = false;
    bool hasclicked = false;
    int controlstick = -1;
    int controlstick_x = -1;
    int controlstick_y = -1;
    bool pushleft = false;
    bool pushright = false;
    bool firstmove = false;
    int controlstick_xrange = 0;
    int controlstick_yrange = 0;
    int deadzone = 0;
    int deadzone_inner = 0;

    KeyPoll();

    bool isDown(int code) const;
    bool isUp(int code) const;
    void definestickrange(int x, int y, int d);
    int gettouchx() const;
    int gettouchy() const;

    // Event handlers. Returns true when the platform's default action must be cancelled.
    bool keydown(int code, bool isescape, bool isback);
    void keyup(int code);
    void activationchanged();
    void touchbegin(int id, int x, int y);
    void touchmove(int id, int x, int y);
    void touchend(int id);

    // The fields play depends on, one line each; the traces, the replay digest and the state
    // bundle all walk this list (docs/headless.md says how to add one).
    template <class visitor> static void fields(visitor& v)
    {
        v("press", &KeyPoll::press);
        v("click", &KeyPoll::click);
        v("clickheld", &KeyPoll::clickheld);
        v("hasclicked", &KeyPoll::hasclicked);
        v("controlstick", &KeyPoll::controlstick);
        v("controlstick_x", &KeyPoll::controlstick_x);
        v("controlstick_y", &KeyPoll::controlstick_y);
        v("pushleft", &KeyPoll::pushleft);
        v("pushright", &KeyPoll::pushright);
        v("firstmove", &KeyPoll::firstmove);
        v("controlstick_xrange", &KeyPoll::controlstick_xrange);
        v("controlstick_yrange", &KeyPoll::controlstick_yrange);
        v("deadzone", &KeyPoll::deadzone);
        v("deadzone_inner", &KeyPoll::deadzone_inner);
    }

private:
    int touchslot(int id) const;
};
