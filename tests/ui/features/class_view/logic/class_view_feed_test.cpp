#include "ui/features/class_view/logic/class_view_feed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

ClassViewUpdate live(std::string json) {
    ClassViewUpdate update;
    update.live = std::move(json);
    return update;
}

ClassViewUpdate rows(std::vector<std::string> rows, bool reset = false) {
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
    feed.apply(rows({"r1", "r2"}));

    ClassViewCursor viewer;
    EXPECT_EQ(
        feed.catchUp(viewer),
        (std::vector<std::string>{
            "T", R"({"type":"rows","reset":true,"columns":[{"key":"k"}],"rows":[r1,r2]})", "L1"}));
    EXPECT_TRUE(feed.catchUp(viewer).empty());

    feed.apply(rows({"r3"}));
    EXPECT_EQ(feed.catchUp(viewer),
              (std::vector<std::string>{
                  R"({"type":"rows","reset":false,"columns":[{"key":"k"}],"rows":[r3]})"}));
}

TEST(ClassViewFeedTest, ASlowViewerGetsOnlyTheLatestValuesButEveryRow) {
    ClassViewFeed feed;
    ClassViewCursor fast;
    ClassViewCursor slow;
    feed.apply(live("L1"));
    EXPECT_EQ(feed.catchUp(fast).back(), "L1");
    (void)feed.catchUp(slow);

    feed.apply(live("L2"));
    feed.apply(rows({"r1"}));
    EXPECT_EQ(feed.catchUp(fast).back(), "L2");
    feed.apply(live("L3"));
    feed.apply(rows({"r2"}));
    EXPECT_EQ(feed.catchUp(fast).back(), "L3");

    EXPECT_EQ(
        feed.catchUp(slow),
        (std::vector<std::string>{
            R"({"type":"rows","reset":false,"columns":[{"key":"k"}],"rows":[r1,r2]})", "L3"}));
}

TEST(ClassViewFeedTest, AResetStartsEveryViewersTableAgain) {
    ClassViewFeed feed;
    ClassViewCursor viewer;
    feed.apply(rows({"r1", "r2"}));
    (void)feed.catchUp(viewer);

    feed.apply(rows({}, true));
    EXPECT_EQ(feed.catchUp(viewer),
              (std::vector<std::string>{
                  R"({"type":"rows","reset":true,"columns":[{"key":"k"}],"rows":[]})"}));
    feed.apply(rows({"n1"}, true));
    feed.apply(rows({"n2"}));
    EXPECT_EQ(feed.catchUp(viewer),
              (std::vector<std::string>{
                  R"({"type":"rows","reset":true,"columns":[{"key":"k"}],"rows":[n1,n2]})"}));
}

}  // namespace
}  // namespace quorvel
