/*
 * Checks the bag's rules for keys and defaults: lookup ignores case, defaults are not stored, and
 * order follows first writing.
 */
#include "qtprinters.h"
#include "tickset/propertybag.h"

#include <gtest/gtest.h>

using Tickset::PropertyBag;

TEST(PropertyBag, ReadsWithoutRegardToCaseAndFallsBackToTheDefault) {
    PropertyBag bag;
    bag.Write("PSize", 60, 45);
    EXPECT_EQ(bag.Read("psize", 45).toInt(), 60);
    EXPECT_EQ(bag.Read("PSIZE", 45).toInt(), 60);
    EXPECT_EQ(bag.Read("PPaddingH", 90).toInt(), 90);
    EXPECT_TRUE(bag.Contains("pSiZe"));
    EXPECT_FALSE(bag.Contains("PPaddingH"));
}

TEST(PropertyBag, LeavesOutDefaultsAndDropsAnOlderValue) {
    PropertyBag bag;
    bag.Write("PCaption", 0.0f, 0.0f);
    bag.Write("PGroupLengths", QString("2,2"), QString("2,2"));
    EXPECT_TRUE(bag.IsEmpty());
    bag.Write("PSize", 60, 45);
    // Writing the default must remove the stored 60, even under another spelling of the key;
    // otherwise a later read would bring the old size back.
    bag.Write("psize", 45, 45);
    EXPECT_FALSE(bag.Contains("PSize"));
    EXPECT_EQ(bag.Read("PSize", 45).toInt(), 45);
}

TEST(PropertyBag, KeepsTheOrderOfFirstWriting) {
    PropertyBag bag;
    bag.Write("B", 1, 0);
    bag.Write("A", 2, 0);
    bag.Write("C", 3, 0);
    bag.Write("b", 4, 0); // same key: value replaced in place
    EXPECT_EQ(bag.Keys(), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(bag.Read("B", 0).toInt(), 4);
    // Removal ignores case too, and the remaining keys keep their order.
    bag.Remove("a");
    EXPECT_EQ(bag.Keys(), (QStringList{"B", "C"}));
    EXPECT_EQ(bag.Count(), 2);
    bag.Clear();
    EXPECT_TRUE(bag.IsEmpty());
}
