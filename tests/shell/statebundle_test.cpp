// A state bundle restored puts the game back where it was saved, digest for digest, and the
// frames played from there again are the same frames.
#include "harness/statedigest.h"
#include "platform/device.h"
#include "playerlevels/editor.h"
#include "playfixture.h"
#include "shell/statebundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace
{
// A room with a floor, the player walking right and a text box up, so every kind of part
// (records, text boxes, the engine's and the poller's fields, the random source) is in play.
void startwalking(headlessgame& run)
{
    enterfixtureroom(*run.game, {bandedroom({{0, 1, 1}, {27, 29, 1}}), 60, 193, 110, 110});
    run.game->gxgfx.createtextbox("kept", 10, 10);
    run.game->obj.createblock(TRIGGER, 300, 0, 8, 8, 9);
    run.press("BUTTON_22", 1);
    run.run(10);
}
} // namespace

TEST(statebundle, restoringgivesbackthesavedstateandthesameframesafter)
{
    headlessgame run("");
    startwalking(run);
    Main& m = *run.game;
    const uint64_t saved = statedigest(m);
    const statebundle bundle(m);
    // Play never writes the script library, so the bundle leaves it with the game.
    EXPECT_TRUE(bundle.script.library.names().empty());
    EXPECT_FALSE(m.script.library.names().empty());

    run.run(30);
    const uint64_t later = statedigest(m);
    ASSERT_NE(later, saved);
    // Changes no frame would make: a flag, a text box, the engine, the statics, the random source.
    m.obj.flags[5] = 1;
    m.gxgfx.textbox[0].line[0] = "changed";
    m.gxgfx.flipmode = true;
    device::xres = 12;
    editor::level[3].warpdir = 2;
    host().random->next();
    // More blocks in use than when saved: the slots past the saved ones are cleared again.
    m.obj.removeallblocks();
    for (int k = 0; k < 3; k++)
    {
        m.obj.createblock(TRIGGER, 300, 16 * k, 8, 8, 4);
    }

    bundle.restore(m);
    EXPECT_EQ(statedigest(m), saved);
    const auto inuse = m.obj.blocks.begin() + m.obj.nblocks;
    EXPECT_TRUE(std::any_of(m.obj.blocks.begin(), inuse,
                            [](const blockclass& b) { return b.active && b.trigger == 9; }));
    EXPECT_EQ(m.obj.blocks.size(), size_t(MAX_BLOCKS));
    EXPECT_TRUE(std::all_of(inuse, m.obj.blocks.end(),
                            [](const blockclass& b) { return !b.active && b.trigger == 0; }));
    EXPECT_EQ(m.gxgfx.textbox[0].line[0], "kept");
    EXPECT_EQ(device::xres, 1920);
    EXPECT_EQ(editor::level[3].warpdir, 0);
    EXPECT_NE(m.script.library.find("intro"), nullptr);
    run.run(30);
    EXPECT_EQ(statedigest(m), later) << "the same 30 frames again";

    // A bundle moved from for its last use restores the same.
    statebundle last(m);
    run.run(5);
    std::move(last).restore(m);
    EXPECT_EQ(statedigest(m), later);
}
