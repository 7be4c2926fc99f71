/*
 * Pins the numeric identifier and Chinese label of each channel kind, and the lookup from
 * identifier back to kind, by walking a hand-written table in step with allChannelKinds.
 */
#include "domain/models/channel_kind.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct KindRow {
    ChannelKind member;
    int id;
    const char* label;
};

// Row order matters: row i is compared with allChannelKinds[i], so a new kind needs its row at the
// same position.
constexpr KindRow kindTable[] = {
    {ChannelKind::voltage, 1, "电压"},      {ChannelKind::current, 2, "电流"},
    {ChannelKind::resistance, 3, "电阻"},   {ChannelKind::power, 4, "功率"},
    {ChannelKind::temperature, 5, "温度"},  {ChannelKind::frequency, 6, "频率"},
    {ChannelKind::dutyCycle, 7, "占空比"},  {ChannelKind::energy, 8, "电能"},
    {ChannelKind::force, 9, "力"},          {ChannelKind::weight, 10, "重量"},
    {ChannelKind::pressure, 11, "压力"},    {ChannelKind::humidity, 12, "湿度"},
    {ChannelKind::illuminance, 13, "光照"}, {ChannelKind::ph, 14, "pH"},
    {ChannelKind::strain, 15, "应变"},      {ChannelKind::custom, 255, "自定义"},
};

TEST(ChannelKind, EveryMemberHasItsIdentifierAndLabelInDeclarationOrder) {
    // Must stop the test on a mismatch, because the loop indexes the table by the other list's
    // size.
    ASSERT_EQ(std::size(kindTable), allChannelKinds.size());
    for (std::size_t i = 0; i < allChannelKinds.size(); ++i) {
        const auto& row = kindTable[i];
        EXPECT_EQ(allChannelKinds[i], row.member) << i;
        EXPECT_EQ(id(row.member), row.id) << row.label;
        EXPECT_EQ(label(row.member), row.label) << row.id;
        EXPECT_EQ(channelKindFromId(row.id), row.member) << row.id;
    }
}

TEST(ChannelKind, IdentifiersWithoutAMemberAreCustom) {
    // These values border the listed ranges 1 to 15 and 255. Since custom owns 255, a lookup
    // result of custom does not reveal whether the identifier was listed.
    for (const int unlisted : {0, 16, 99, 254, 256}) {
        EXPECT_EQ(channelKindFromId(unlisted), ChannelKind::custom) << unlisted;
    }
}

}  // namespace
}  // namespace quorvel
