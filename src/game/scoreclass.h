// The achievement facade: identifiers for every achievement, and reports that go nowhere.
#pragma once

// No method keeps what it is given: the reports drop their argument and the other bodies are
// empty, so calls may come in any order and number.
class scoreclass
{
public:
    // The identifiers run from 0 to 18 without a gap or a repeat; a new one takes 19, so that no
    // two share a number.
    static constexpr int zoderurazevazadove = 0;
    static constexpr int qopplegamecompleteflip = 1;
    static constexpr int qopplecomplete500 = 2;
    static constexpr int qopplecomplete250 = 3;
    static constexpr int qopplecomplete100 = 4;
    static constexpr int qopplecomplete50 = 5;
    static constexpr int qoppletimetrial_station1 = 6;
    static constexpr int qoppletimetrial_lab = 7;
    static constexpr int qoppletimetrial_tower = 8;
    static constexpr int qoppletimetrial_station2 = 9;
    static constexpr int qoppletimetrial_warp = 10;
    static constexpr int qoppletimetrial_final = 11;
    static constexpr int qopplesupgrav5 = 12;
    static constexpr int qopplesupgrav10 = 13;
    static constexpr int qopplesupgrav15 = 14;
    static constexpr int qopplesupgrav20 = 15;
    static constexpr int qopplesupgrav30 = 16;
    static constexpr int qopplesupgrav60 = 17;
    static constexpr int qopplemaster = 18;

    // No method here changes it, so it stays true until outside code clears it.
    bool gamecenteron = true;

    void init() {}
    void reportAchievement(int) {}
    void reportScore(int) {}
    void opengamecenter() {}
    void showAchievements() {}
    void resetAchievements() {}
};
