// The shared box: straight borders for every count, the name where the
// colour switch expects it, and a credit line of the fixed width.
#include "output/bulletin_box.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(BulletinBoxTest, EveryRowIs41ColumnsForEveryCount) {
  for (int days = 1; days <= 99; ++days) {
    BulletinBox box = MakeBulletinBox(CountdownLine(days), VariantForDays(days),
                                      "    Halloween    ");
    for (const BoxRow& row : box) {
      EXPECT_EQ(RowText(row).size(), 41u) << days << ": " << RowText(row);
    }
  }
}

TEST(BulletinBoxTest, NameRowTextStartsAtTheName) {
  BulletinBox box = MakeBulletinBox(CountdownLine(3), BoxVariant::kOneDigit,
                                    "St. Patrick's Day");
  const BoxRow& name_row = box[7];
  EXPECT_EQ(name_row.interior.substr(name_row.text_at),
            "St. Patrick's Day" + std::string(11, ' '));
  EXPECT_EQ(name_row.interior.substr(0, name_row.text_at),
            std::string(11, ' '));
}

TEST(BulletinBoxTest, CreditTextIs32Characters) {
  EXPECT_EQ(CreditText().size(), 32u);
}

}  // namespace
}  // namespace feastel
