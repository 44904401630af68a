// The contract of the packaged language file "Lng/jp.json": every key the game
// reads, in its kind (a text or an array of texts), with the "%s" and "%d"
// placeholders its reader fills with Util::Utility::format, in their order, and
// with at least the array elements its reader indexes. docs/language-keys.md
// describes the same table in words.

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstddef>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

enum class Kind { Text, Array };

// Placeholder sequences are written one letter per placeholder: "s" for "%s",
// "d" for "%d"; "" means the text takes no argument.
struct IndexRule {
    std::size_t index;
    const char* placeholders;
};

struct KeyContract {
    const char* key;
    Kind kind;
    // A text: its sequence. An array: the sequence of every element that
    // byIndex does not name.
    const char* placeholders;
    std::size_t minLength;  // arrays: elements the readers index
    std::size_t maxLength;  // arrays: 0 when more elements do no harm
    std::vector<IndexRule> byIndex;
};

// Names a parameter by its key in test output.
void PrintTo(const KeyContract& entry, std::ostream* out) {
    *out << entry.key;
}

KeyContract text(const char* key, const char* placeholders) {
    return {key, Kind::Text, placeholders, 0, 0, {}};
}

KeyContract array(const char* key, const char* placeholders, std::size_t minLength,
                  std::size_t maxLength = 0, std::vector<IndexRule> byIndex = {}) {
    return {key, Kind::Array, placeholders, minLength, maxLength, std::move(byIndex)};
}

const std::vector<KeyContract>& contract() {
    static const std::vector<KeyContract> table = {
        // Date plate and save rows: year, month.
        text("AgePlate", "dd"),
        text("AutoSaveConfirm", ""),
        text("AutoSaveFailed", ""),
        // Field battle: actor, target, damage.
        text("BattleAttackMessage", "ssd"),
        text("BattleAwayConfirm", ""),
        text("BattleCastleAttack", ""),
        // Castle assault and siege: actor, value.
        text("BattleCastleAttackMessage", "sd"),
        text("BattleCastleHouiMessage", "sd"),
        text("BattleDay", "d"),
        // Side's nation at its turn start.
        text("BattleDefaultMessage", "s"),
        // Officer, base experience (, new equipment level).
        text("BattleGetExp", "sd"),
        text("BattleGetExpAndLevelUp", "sdd"),
        // Attacker nation, strength, loss; defender nation, strength, loss.
        text("BattleInfo", "sddsdd"),
        // Officer, power, intellect, soldiers, equipment name.
        text("BattlePutMessage", "sddds"),
        // Officer, castle reached.
        text("BattleResultAway", "ss"),
        text("BattleResultAwayFailed", "s"),
        text("BattleResultAwayFailed2", "s"),
        // Dead head, successor.
        text("BattleResultAwayFailed3", "ss"),
        text("BattleResultAwayFailed4", "s"),
        // Attacking nation, castle.
        text("BattleResultWon", "ss"),
        text("BattleResultWonDefense", "s"),
        // Current power, current intellect.
        text("BattleStatus", "dd"),
        text("BattleTrickEnd", "s"),
        // Actor, target.
        text("BattleTrickFailed", "ss"),
        text("BattleTrickSuccess", "ss"),
        text("CommandErrorAlreadyAliance", ""),
        text("CommandErrorAlreadyMax", ""),
        text("CommandErrorAlreadyNormal", ""),
        text("CommandErrorAlreadyPost", ""),
        text("CommandErrorIsMaster", ""),
        text("CommandErrorIsNextMaster", ""),
        text("CommandErrorMaxHuman", ""),
        text("CommandErrorMaxPost", ""),
        text("CommandErrorNotAliance", ""),
        text("CommandErrorNotAttack", ""),
        text("CommandErrorNotEnoughMoney", ""),
        text("CommandErrorNotEnoughPoint", ""),
        text("CommandErrorNotSelected", ""),
        text("CommandErrorNotTargetSubordination", ""),
        text("CommandErrorTargetNotMasterNation", ""),
        text("CommandErrorTargetSubordination", ""),
        text("CommandSelectHuman", ""),
        // Province name.
        text("CountryNameTemplate", "s"),
        text("GameClearMessage", ""),
        text("GameOverMessage", ""),
        // Slot number.
        text("LoadConfirm", "d"),
        text("MessageEndConfirm", ""),
        text("MessageGotoTitleConfirm", ""),
        text("MessageLoadFailed", ""),
        text("MessageNotFoundSaveData", ""),
        text("MessageSaveFailed", ""),
        // Family name of the new head.
        text("NationNameTemplate", "s"),
        // Nation, value.
        text("NationTurnTemplate", "sd"),
        text("SaveConfirm", "d"),
        text("SaveDataSlotName", "d"),
        // Year, month.
        text("SelectScenarioBegin", "dd"),
        text("SelectScenarioEnd", "dd"),
        text("TurnEndConfirm", ""),
        // Nation, person (, new head).
        text("UpdateLogMessageDeath", "ss"),
        // Nation, castle, person.
        text("UpdateLogMessageNewComer", "sss"),
        text("UpdateLogMessageNewComer2", "sss"),
        text("UpdateLogMessageNextHead", "ss"),
        text("UpdateLogMessageSickness", "ss"),

        // Castle options 0 to 3; the siege, assault and plot rules read them.
        array("CastleOption", "", 4),
        // One description per command, in menu order.
        array("CommandDescription", "", 29),
        array("CommandResult", "", 46, 0,
              {
                  // Domestic: castle, before, after, gain.
                  {0, "sddd"},
                  {1, "sddd"},
                  {2, "sddd"},
                  {3, "sddd"},
                  {4, "sddd"},
                  {5, "sddd"},
                  // Relations: target nation (, gain).
                  {6, "sd"},
                  {7, "s"},
                  {8, "s"},
                  {9, "s"},
                  {10, "s"},
                  {11, "s"},
                  {12, "ss"},
                  {13, "s"},
                  {14, "s"},
                  {15, "s"},
                  {16, "s"},
                  {17, "s"},
                  // Plots against officers: target (, target, value | castle).
                  {18, "s"},
                  {19, "s"},
                  {20, "ssd"},
                  {21, "s"},
                  {22, "s"},
                  {23, "s"},
                  {24, "s"},
                  {25, "s"},
                  {26, "ss"},
                  // Plots against castles: castle (, loss); fame: the gain.
                  {27, "s"},
                  {28, "sd"},
                  {29, "s"},
                  {30, "sd"},
                  {31, "d"},
                  {32, "d"},
                  // Personnel.
                  {33, "ss"},
                  {34, "sds"},
                  {35, "s"},
                  {36, "s"},
                  {37, "s"},
                  {38, "sdd"},
                  {39, "s"},
                  {40, "s"},
                  // Military.
                  {41, "d"},
                  {42, "sd"},
                  {43, "ss"},
                  {44, "sds"},
                  {45, "ss"},
              }),
        // Map zoom choices 0 to 2; the settings button cycles through all of them.
        array("ConfigMap", "", 3, 3),
        // 0 no sea access, 1 sea access.
        array("ConfirmState", "", 2),
        // Treaty state + 1; element 0 is never shown.
        array("DiplomacyState", "", 5),
        // Equipment kinds 0 to 5; a "%d" is appended to a name for the level.
        array("Equipment", "", 6),
        array("EventMessage", "s", 17, 0,
              {
                  {7, "sss"},   // nation, old head, new head
                  {11, "sss"},  // old nation, officer, castle
                  {12, "ss"},   // nation, officer
                  {13, "ss"},   // nation, founder
              }),
        array("EventName", "", 17),
        // Difficulty indices 0 to 3, cycled modulo 4.
        array("GameConfigDifficulty", "", 4, 4),
        // Invented officers off (0) and on (1), cycled modulo 2.
        array("GameConfigVirtualHuman", "", 2, 2),
        // Posts 0 to 2, and 3 (head) and 4 (head's child) for the officer rows.
        array("HumanPost", "", 5),
        // Person states 0 to 5.
        array("HumanStatus", "", 6),
        // Entry 0 and achievements 1 to 24; the list scene has a row per entry.
        array("KousekiDescription", "", 25, 25),
        array("KousekiList", "", 25, 25),
        array("Tutorial", "", 1),
    };
    return table;
}

struct Scan {
    std::string placeholders;
    bool strayPercent = false;
};

// Reads the template as the game's formatter does: "%d" and "%s" take an
// argument. Any other percent sign would be shown or eaten, so the file must
// carry none (a percent is written with the full-width sign).
Scan scanPlaceholders(std::string_view text) {
    Scan scan;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (i + 1 < text.size() && (text[i + 1] == 'd' || text[i + 1] == 's')) {
            scan.placeholders.push_back(text[i + 1]);
        } else {
            scan.strayPercent = true;
        }
        ++i;
    }
    return scan;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string readLanguageFile() {
    std::ifstream in(std::string(VANTORA_SOURCE_ASSETS) + "/Lng/jp.json", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One parse for the whole suite; the document keeps its own copy of the text.
const rapidjson::Document& languageDocument() {
    static const rapidjson::Document document = [] {
        rapidjson::Document parsed;
        const std::string bytes = readLanguageFile();
        parsed.Parse<rapidjson::kParseValidateEncodingFlag>(bytes.c_str(), bytes.size());
        return parsed;
    }();
    return document;
}

const KeyContract* findContract(std::string_view key) {
    for (const KeyContract& entry : contract()) {
        if (key == entry.key) return &entry;
    }
    return nullptr;
}

TEST(LanguageFilePlaceholderScan, ReadsTemplatesAsTheFormatterDoes) {
    struct Case {
        const char* text;
        const char* placeholders;
        bool stray;
    };
    const Case cases[] = {
        {"", "", false},          {"%d年 %d月", "dd", false}, {"%sの%sが%d", "ssd", false},
        {"損耗%d％", "d", false}, {"100%", "", true},         {"%%d", "", true},
        {"%x%s", "s", true},      {"%D", "", true},           {"%ss", "s", false},
    };
    for (const Case& c : cases) {
        const Scan scan = scanPlaceholders(c.text);
        EXPECT_EQ(scan.placeholders, c.placeholders) << c.text;
        EXPECT_EQ(scan.strayPercent, c.stray) << c.text;
    }
}

TEST(LanguageFile, IsOneUtf8JsonObject) {
    const rapidjson::Document& document = languageDocument();
    ASSERT_FALSE(document.HasParseError()) << rapidjson::GetParseError_En(document.GetParseError())
                                           << " at byte " << document.GetErrorOffset();
    EXPECT_TRUE(document.IsObject());
}

TEST(LanguageFile, HoldsEveryContractKeyOnceAndNothingElse) {
    const rapidjson::Document& document = languageDocument();
    ASSERT_TRUE(document.IsObject());
    std::set<std::string> seen;
    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
        const std::string name = member->name.GetString();
        EXPECT_TRUE(seen.insert(name).second) << "key given twice: " << name;
        EXPECT_NE(findContract(name), nullptr) << "key no reader knows: " << name;
    }
    for (const KeyContract& entry : contract()) {
        EXPECT_EQ(seen.count(entry.key), 1u) << "missing key: " << entry.key;
    }
}

TEST(LanguageFileContract, NamesThe63TextsAnd16ArraysOfTheGame) {
    std::set<std::string> keys;
    std::size_t texts = 0;
    std::size_t arrays = 0;
    for (const KeyContract& entry : contract()) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        (entry.kind == Kind::Text ? texts : arrays) += 1;
        if (entry.kind == Kind::Text) {
            EXPECT_EQ(entry.minLength, 0u) << entry.key;
            EXPECT_TRUE(entry.byIndex.empty()) << entry.key;
            continue;
        }
        EXPECT_GE(entry.minLength, 1u) << entry.key;
        EXPECT_TRUE(entry.maxLength == 0 || entry.maxLength >= entry.minLength) << entry.key;
        std::set<std::size_t> indices;
        for (const IndexRule& rule : entry.byIndex) {
            EXPECT_LT(rule.index, entry.minLength) << entry.key << "[" << rule.index << "]";
            EXPECT_TRUE(indices.insert(rule.index).second) << entry.key << "[" << rule.index << "]";
        }
    }
    EXPECT_EQ(texts, 63u);
    EXPECT_EQ(arrays, 16u);
}

class LanguageKey : public ::testing::TestWithParam<KeyContract> {};

const char* expectedPlaceholders(const KeyContract& entry, std::size_t index) {
    for (const IndexRule& rule : entry.byIndex) {
        if (rule.index == index) return rule.placeholders;
    }
    return entry.placeholders;
}

void expectTemplate(const rapidjson::Value& value, const char* expected, const std::string& where) {
    ASSERT_TRUE(value.IsString()) << where << " is not a text";
    const std::string_view text(value.GetString(), value.GetStringLength());
    EXPECT_FALSE(isBlank(text)) << where << " is empty";
    EXPECT_EQ(text.find('\0'), std::string_view::npos) << where << " holds a zero byte";
    const Scan scan = scanPlaceholders(text);
    EXPECT_EQ(scan.placeholders, expected) << where << ": " << text;
    EXPECT_FALSE(scan.strayPercent)
        << where << " has a percent sign that is no placeholder: " << text;
}

TEST_P(LanguageKey, HasItsKindPlaceholdersAndLength) {
    const KeyContract& entry = GetParam();
    const rapidjson::Document& document = languageDocument();
    ASSERT_TRUE(document.IsObject());
    const auto member = document.FindMember(entry.key);
    ASSERT_TRUE(member != document.MemberEnd()) << "missing key " << entry.key;
    const rapidjson::Value& value = member->value;

    if (entry.kind == Kind::Text) {
        expectTemplate(value, entry.placeholders, entry.key);
        return;
    }
    ASSERT_TRUE(value.IsArray()) << entry.key << " is not an array";
    const std::size_t length = value.Size();
    EXPECT_GE(length, entry.minLength) << entry.key;
    if (entry.maxLength != 0) {
        EXPECT_LE(length, entry.maxLength) << entry.key;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const auto index = static_cast<rapidjson::SizeType>(i);
        expectTemplate(value[index], expectedPlaceholders(entry, i),
                       std::string(entry.key) + "[" + std::to_string(i) + "]");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, LanguageKey, ::testing::ValuesIn(contract()),
                         [](const ::testing::TestParamInfo<KeyContract>& param) {
                             return std::string(param.param.key);
                         });

}  // namespace
