/*
 * Feeds column names and cell texts to a small MasterBase subclass and compares a printed form of
 * its fields with the expected text. SetField runs once per row of a case table, and the row also
 * says whether the call must log something. fieldNamed links the base class to the record: it
 * looks the column name up in a table of member pointers through findField. Load is then tried
 * with several columns at once, among them an empty cell and a column the record lacks.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestContext.h"
#include "ui/MasterBase.h"

namespace {

// A record with one field of every type a master can hold.
class SampleMaster : public MasterBase {
public:
    std::optional<int32_t> count;
    std::optional<double> rate;
    std::optional<float> scale;
    std::optional<std::string> label;

    // Prints the four fields in a fixed order, each followed by a space, so the expected strings
    // end in a space too. An absent field shows as "-" and an empty label as nothing: "label=- "
    // against "label= ".
    std::string describe() const {
        std::ostringstream os;
        auto show = [&](const char* n, const auto& v) {
            os << n << "=";
            if (v)
                os << *v;
            else
                os << "-";
            os << " ";
        };
        show("count", count);
        show("rate", rate);
        show("scale", scale);
        show("label", label);
        return os.str();
    }

protected:
    Target fieldNamed(std::string_view name) override;
};

// A column that is not in this table counts as unknown to the record, so a new field needs an
// entry here as well as a line in describe().
const std::array<MasterBase::Field<SampleMaster>, 4> SAMPLE_FIELDS{{
    {"count", &SampleMaster::count},
    {"rate", &SampleMaster::rate},
    {"scale", &SampleMaster::scale},
    {"label", &SampleMaster::label},
}};

MasterBase::Target SampleMaster::fieldNamed(std::string_view name) {
    return findField<SampleMaster>(*this, SAMPLE_FIELDS, name);
}

struct FieldCase {
    const char* name;
    const char* column;
    const char* cell;
    const char* expected;
    // Whether the call must leave at least one log line; its wording is not compared. A malformed
    // number warns, an unknown column does not.
    bool warns;
};

// 2147483648 is one above the largest int32_t, so the field stays absent instead of wrapping
// round. In the same way 1.5 is refused, not cut to 1.
const std::vector<FieldCase> FIELD_CASES = {
    {"Integer", "count", "42", "count=42 rate=- scale=- label=- ", false},
    {"NegativeInteger", "count", "-7", "count=-7 rate=- scale=- label=- ", false},
    {"PlusSignedInteger", "count", "+3", "count=3 rate=- scale=- label=- ", false},
    {"EmptyIntegerIsZero", "count", "", "count=0 rate=- scale=- label=- ", false},
    {"IntegerOutOfRangeStaysAbsent", "count", "2147483648", "count=- rate=- scale=- label=- ", true},
    {"FractionIsNoInteger", "count", "1.5", "count=- rate=- scale=- label=- ", true},
    {"WordIsNoInteger", "count", "abc", "count=- rate=- scale=- label=- ", true},
    {"Double", "rate", "2.25", "count=- rate=2.25 scale=- label=- ", false},
    {"EmptyDoubleIsZero", "rate", "", "count=- rate=0 scale=- label=- ", false},
    {"Float", "scale", "-0.5", "count=- rate=- scale=-0.5 label=- ", false},
    {"EmptyFloatIsZero", "scale", "", "count=- rate=- scale=0 label=- ", false},
    {"Text", "label", "12", "count=- rate=- scale=- label=12 ", false},
    {"EmptyTextStaysEmpty", "label", "", "count=- rate=- scale=- label= ", false},
    {"UnknownColumnIgnored", "other", "9", "count=- rate=- scale=- label=- ", false},
    {"NameIsCaseSensitive", "Count", "9", "count=- rate=- scale=- label=- ", false},
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class MasterBaseField : public ::testing::TestWithParam<FieldCase> {
protected:
    marlo::test::TestContext t;
};

TEST_P(MasterBaseField, SetField) {
    const FieldCase& c = GetParam();
    // Empties the log, so that lines written while the context was set up are not taken for a
    // warning from SetField.
    t.ctx().log().take();
    SampleMaster m;
    m.SetField(c.column, c.cell);
    EXPECT_EQ(m.describe(), c.expected);
    EXPECT_EQ(!t.ctx().log().take().empty(), c.warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterBaseField, ::testing::ValuesIn(FIELD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MasterBase, LoadFillsEveryNamedColumn) {
    marlo::test::TestContext t;
    SampleMaster m;
    m.Load({{"count", "5"}, {"rate", "0.1"}, {"scale", ""}, {"label", "shell"}, {"extra", "x"}});
    EXPECT_EQ(m.describe(), "count=5 rate=0.1 scale=0 label=shell ");
}

}  // namespace
