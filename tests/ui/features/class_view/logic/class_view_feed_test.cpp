/*
 * Checks how a feed serves viewers that read at different speeds. Updates go in through apply();
 * catchUp() takes a viewer's cursor, returns the messages it has not had yet and moves it on. An
 * older live value is dropped once a newer one arrives, while rows collect until a reset starts
 * the table again.
 */
#include "ui/features/class_view/logic/class_view_feed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

ClassViewUpdate liveUpdate(std::string json) {
    ClassViewUpdate update;
    update.live = std::move(json);
    return update;
}

// The row strings are put into the message as they are, so "r1" appears there without quotes.
ClassViewUpdate rowsUpdate(std::vector<std::string> rows, bool reset = false) {
    ClassViewUpdate update;
    update.columns = R"([{"key":"k"}])";
    update.rows = std::move(rows);
    update.resetRows = reset;
    return update;
}

TEST(ClassViewFeedTest, ANewViewerGetsEverythingAndThenOnlyWhatChanged) {
    ClassViewFeed feed;
    ClassViewUpdate first;
    first.texts = "T";
    first.live = "L1";
    feed.apply(first);
    feed.apply(rowsUpdate({"r1", "r2"}));

    ClassViewCursor viewer;
    // The order is fixed: texts, then rows, then live values, although the live value was applied
    // before the rows. A viewer's first rows message is a reset that carries the whole table.
    EXPECT_EQ(
        feed.catchUp(viewer),
        (std::vector<std::string>{
            "T", R"({"type":"rows","reset":true,"columns":[{"key":"k"}],"rows":[r1,r2]})", "L1"}));
    EXPECT_TRUE(feed.catchUp(viewer).empty());

    feed.apply(rowsUpdate({"r3"}));
    EXPECT_EQ(feed.catchUp(viewer),
              (std::vector<std::string>{
                  R"({"type":"rows","reset":false,"columns":[{"key":"k"}],"rows":[r3]})"}));
}

TEST(ClassViewFeedTest, ASlowViewerGetsOnlyTheLatestValuesButEveryRow) {
    ClassViewFeed feed;
    ClassViewCursor fast;
    ClassViewCursor slow;
    feed.apply(liveUpdate("L1"));
    // Live values come last in a batch, so back() picks them whether or not rows are sent too.
    EXPECT_EQ(feed.catchUp(fast).back(), "L1");
    (void)feed.catchUp(slow);

    feed.apply(liveUpdate("L2"));
    feed.apply(rowsUpdate({"r1"}));
    EXPECT_EQ(feed.catchUp(fast).back(), "L2");
    feed.apply(liveUpdate("L3"));
    feed.apply(rowsUpdate({"r2"}));
    EXPECT_EQ(feed.catchUp(fast).back(), "L3");

    // The slow cursor missed two rounds. L2 is gone, but r1 and r2 arrive joined in one message.
    EXPECT_EQ(
        feed.catchUp(slow),
        (std::vector<std::string>{
            R"({"type":"rows","reset":false,"columns":[{"key":"k"}],"rows":[r1,r2]})", "L3"}));
}

TEST(ClassViewFeedTest, AResetStartsEveryViewersTableAgain) {
    ClassViewFeed feed;
    ClassViewCursor viewer;
    feed.apply(rowsUpdate({"r1", "r2"}));
    (void)feed.catchUp(viewer);

    // A reset without rows must still be sent, or the viewer would keep r1 and r2.
    feed.apply(rowsUpdate({}, true));
    EXPECT_EQ(feed.catchUp(viewer),
              (std::vector<std::string>{
                  R"({"type":"rows","reset":true,"columns":[{"key":"k"}],"rows":[]})"}));
    // Both updates fall between two reads. The joined message keeps the reset mark and holds n1
    // and n2.
    feed.apply(rowsUpdate({"n1"}, true));
    feed.apply(rowsUpdate({"n2"}));
    EXPECT_EQ(feed.catchUp(viewer),
              (std::vector<std::string>{
                  R"({"type":"rows","reset":true,"columns":[{"key":"k"}],"rows":[n1,n2]})"}));
}

}  // namespace
}  // namespace quorvel
