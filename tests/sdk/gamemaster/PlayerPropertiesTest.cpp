/*
 * Checks that player properties merge by key and are read and written only as their declared type.
 */
#include "sdk/gamemaster/ZorbGmPlayerProperties.h"
#include "support/RuntimeTest.h"

namespace {

using PlayerPropertiesTest = RuntimeTest;

TEST_F(PlayerPropertiesTest, CurrentValuesWinAndOnlyTheDeclaredTypeIsTaken) {
    ZorbGmPlayerProperties properties;
    properties.CopyFrom({{1, "age", "99", "int"}, {2, "vip", "True", "boolean"}}, {{1, "age", "7", "int"}});
    EXPECT_EQ(properties.TryGetInt("age"), 7);
    EXPECT_EQ(properties.TryGetText("vip"), "");

    // Setting never creates or converts: vip is declared boolean and height is not declared, so
    // both calls are refused.
    EXPECT_FALSE(properties.TrySetPlayerProperty("vip", 1));
    EXPECT_FALSE(properties.TrySetPlayerProperty("height", 1));
    EXPECT_TRUE(properties.TrySetPlayerProperty("vip", true));
    EXPECT_EQ(properties.TryGetBool("vip"), true);
}

}  // namespace
