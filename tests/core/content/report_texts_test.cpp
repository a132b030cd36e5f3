/*
 * Checks the fixed report texts: the completion text, each type's title, the four temperament
 * texts and the sixteen profiles. They are tested against quoted texts, byte and character counts,
 * and line shapes. A local split cuts texts into lines, keeping empty pieces, so a text that
 * begins and ends with a line break yields an empty first and last piece. Further checks keep each
 * letter's paragraph the same in every profile with that letter and keep occupation lists free of
 * repeats. They also require each lookup to hand back the same storage on every call.
 */
#include "content/report_texts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixtures.hpp"

namespace yarvo {
namespace {

using testing::characters;

// Cuts at every separator and keeps empty pieces, taking the last piece after the loop. For
// example, "\nA\n" gives "", "A" and "", and a text without a separator gives one piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Each later search resumes at start, just past the separator found before.
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    return split(text, "\n");
}

TEST(ReportTexts, CompletionText) {
    EXPECT_EQ(completion_text, "恭喜您，已经完成测试");
    // Ten characters at three UTF-8 bytes each make 30 bytes.
    EXPECT_EQ(completion_text.size(), 30u);
}

TEST(ReportTexts, TitlesAreCodeBlankAndLatinFreeShortTitle) {
    for (TypeIndex i = 0; i < type_total; ++i) {
        const auto title = type_title(i);
        // The first five bytes are the four-letter code and one blank; the short title is
        // everything after them.
        EXPECT_EQ(title.substr(0, 5), std::string(type_codes[i]) + " ");
        const auto short_title = title.substr(5);
        EXPECT_FALSE(short_title.empty());
        // Selection keys must only ever match inside the code.
        EXPECT_EQ(short_title.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), short_title.npos)
            << title;
    }
    EXPECT_EQ(type_title(0), "ISTJ 检查员");
    EXPECT_EQ(type_title(15), "ENFP 创新者和行动者");
}

// Expected figures of one temperament: its group, its selection keys in order, byte and character
// counts of the whole text, and the byte length of each of its five lines.
struct TemperamentFigures {
    std::string_view group;
    std::vector<std::string_view> keys;
    std::size_t bytes;
    std::size_t characters;
    std::array<std::size_t, 5> line_bytes;
};

TEST(ReportTexts, TemperamentTextsHaveTheirShapeAndLengths) {
    // Listed in the order temperament_profiles returns them, SJ, SP, NF, NT, since entry t is
    // compared with temperaments[t].
    const std::vector<TemperamentFigures> figures{
        {"SJ", {"SFJ", "STJ"}, 420, 144, {165, 72, 48, 54, 75}},
        {"SP", {"SFP", "STP"}, 387, 133, {150, 57, 39, 51, 84}},
        {"NF", {"NF"}, 325, 113, {115, 48, 45, 45, 66}},
        {"NT", {"NT"}, 312, 108, {120, 48, 33, 45, 60}},
    };
    const std::array<std::string_view, 5> labels{"气质特征：", "核心价值：", "压力源：",
                                                 "压力下的反应：", "减压措施："};
    const auto temperaments = temperament_profiles();
    for (std::size_t t = 0; t < figures.size(); ++t) {
        const auto& want = figures[t];
        const auto& got = temperaments[t];
        SCOPED_TRACE(std::string(want.group));
        EXPECT_EQ(got.group, want.group);
        EXPECT_EQ(std::vector(got.selection_keys.begin(), got.selection_keys.end()), want.keys);
        EXPECT_EQ(got.text.size(), want.bytes);
        EXPECT_EQ(characters(got.text), want.characters);
        const auto lines = split_lines(got.text);
        ASSERT_EQ(lines.size(), 7u);  // leading break, five lines, empty tail
        EXPECT_TRUE(lines[0].empty());
        EXPECT_TRUE(lines[6].empty());
        for (std::size_t l = 0; l < labels.size(); ++l) {
            EXPECT_TRUE(lines[l + 1].starts_with(labels[l])) << lines[l + 1];
            // Each line must carry text after its label, not the label alone.
            EXPECT_GT(lines[l + 1].size(), labels[l].size());
            EXPECT_EQ(lines[l + 1].size(), want.line_bytes[l]) << lines[l + 1];
        }
    }
    // The SJ text is quoted whole, so the figures above are tied to actual content.
    EXPECT_EQ(temperaments[0].text,
              "\n"
              "气质特征：脚踏实地，忠诚负责，实时可靠，循规蹈矩，关心和支持他人，严守日程表做事，小"
              "心谨慎、不做错事，把握原则\n"
              "核心价值：传统，归属感和责任，人身安全和生活安稳\n"
              "压力源：被遗弃，没有责任和所有权\n"
              "压力下的反应：抱怨，疲倦，内疚，担心\n"
              "减压措施：参与新的活动，找到新的组织，被认可和赞赏\n");
}

// occupation_lines counts the lines from the label line on. trailing_blank tells whether the last
// of them ends with a blank.
struct ProfileFigures {
    std::size_t bytes;
    std::size_t characters;
    std::size_t occupation_lines;
    bool trailing_blank;
};

TEST(ReportTexts, ProfilesHaveTheirShapeAndLengths) {
    // Indexed by TypeIndex, so entry i describes type_codes[i]. Entry 0, ISTJ, has two occupation
    // lines and no trailing blank, as its quoted text below shows.
    const std::array<ProfileFigures, type_total> figures{{
        {852, 292, 2, false},
        {834, 286, 1, true},
        {1112, 380, 3, true},
        {879, 301, 1, true},
        {817, 281, 2, true},
        {1082, 370, 3, true},
        {1110, 380, 4, true},
        {1010, 346, 3, true},
        {1276, 436, 5, true},
        {943, 323, 2, true},
        {904, 310, 2, true},
        {1085, 371, 3, true},
        {1116, 382, 4, true},
        {805, 277, 2, true},
        {1079, 369, 4, false},
        {955, 327, 2, true},
    }};
    for (TypeIndex i = 0; i < type_total; ++i) {
        const auto profile = type_profile(i);
        const auto& want = figures[i];
        SCOPED_TRACE(std::string(type_codes[i]));
        EXPECT_EQ(profile.size(), want.bytes);
        EXPECT_EQ(characters(profile), want.characters);

        const auto lines = split_lines(profile);
        // A leading break, four paragraph lines, an empty line, the occupation lines and an empty
        // tail make 7 plus the occupation lines, e.g. 9 for ISTJ.
        ASSERT_EQ(lines.size(), 7 + want.occupation_lines);
        EXPECT_TRUE(lines.front().empty());
        EXPECT_TRUE(lines.back().empty());
        EXPECT_TRUE(lines[1].starts_with(std::string(type_codes[i]) + "的您"));
        for (std::size_t l = 2; l <= 4; ++l) {
            EXPECT_TRUE(lines[l].starts_with("您")) << lines[l];
        }
        for (std::size_t l = 1; l <= 4; ++l) {
            EXPECT_TRUE(lines[l].ends_with("。")) << lines[l];
        }
        EXPECT_TRUE(lines[5].empty());
        EXPECT_TRUE(lines[6].starts_with("职业范围："));
        // The piece before the empty tail is the last occupation line.
        const auto last = lines[lines.size() - 2];
        EXPECT_EQ(last.ends_with(' '), want.trailing_blank) << last;
        // No list may end on the list separator, with or without a blank after it.
        EXPECT_FALSE(last.ends_with("、 ") || last.ends_with("、")) << last;
        EXPECT_EQ(profile.find('\r'), profile.npos);
    }
}

// Letter paragraphs are shared byte for byte, and have the lengths the letters
// call for.
TEST(ReportTexts, ProfilesShareTheParagraphOfEachLetter) {
    // Expected character count of each letter's paragraph, the same in every profile with that
    // letter.
    const std::map<char, std::size_t> paragraph_characters{
        {'I', 51}, {'E', 47}, {'S', 62}, {'N', 51}, {'T', 55}, {'F', 67}, {'J', 51}, {'P', 64},
    };
    std::map<char, std::string_view> paragraph_of;
    for (TypeIndex i = 0; i < type_total; ++i) {
        const auto lines = split_lines(type_profile(i));
        const std::string_view code = type_codes[i];
        std::array<std::string_view, 4> paragraphs{lines[1].substr(code.size() + 3), lines[2],
                                                   lines[3], lines[4]};
        for (std::size_t axis = 0; axis < 4; ++axis) {
            const char letter = code[axis];
            // try_emplace stores the first paragraph met for a letter; each later type with that
            // letter is compared against it.
            const auto [known, inserted] = paragraph_of.try_emplace(letter, paragraphs[axis]);
            EXPECT_EQ(known->second, paragraphs[axis]) << code << " letter " << letter;
            EXPECT_EQ(characters(paragraphs[axis]), paragraph_characters.at(letter))
                << code << " letter " << letter;
            // Bytes equal three times the characters only when every character takes three bytes,
            // so no ASCII may appear in a paragraph.
            EXPECT_EQ(paragraphs[axis].size(), 3 * paragraph_characters.at(letter));
        }
    }
    // Two letters on each of four axes: all eight must have been met.
    EXPECT_EQ(paragraph_of.size(), 8u);
}

TEST(ReportTexts, IstjProfileAsWritten) {
    EXPECT_EQ(type_profile(0),
              "\n"
              "ISTJ的您习惯从自身内部和静思中获取能量，喜独处和最亲密的人深入交流，不喜人多，不主动"
              "分享说话，兴趣生活面窄。\n"
              "您用五官感知客观实在，擅长关注细节，处理具体实际的事情，喜欢明确可量化的目标，擅长照"
              "规程，重复熟悉，活在过去和现在，爱回忆。\n"
              "您注重原则，理性思考做决定，站在局外看问题，擅长长远全面看问题，擅长逻辑分析和规划，"
              "容易挑剔批评，对事不对人。\n"
              "您喜欢判定，锁定，掌控，井然有序计划安排，擅长分类，收纳，喜欢确定，做最坏打算，归纳"
              "总结，思想易封闭。\n"
              "\n"
              "职业范围：会计人员、审计人员、律师、建筑工程技术人员、精神科医师、内科医师、\n"
              "编导和音乐指挥人员、计算机与应用工程技术人员\n");
}

// A list that names an occupation twice wastes one of its fixed-length slots;
// one named in many lists no longer tells those types apart. The quoted ISTJ
// list is shorter than the others may be. ISFP and INFP are the two lists most
// easily filled with the same crafts, so they may share one name at most.
TEST(ReportTexts, OccupationListsNameEachOccupationOnceAndInAtMostTwoLists) {
    std::map<std::string, int> lists_naming;  // outlives each list's text
    std::map<TypeIndex, std::set<std::string>> names_of;
    for (TypeIndex i = 0; i < type_total; ++i) {
        const auto profile = type_profile(i);
        std::string list;  // the lines after the label, joined, without the closing blank
        // The label is five three-byte characters, so adding 15 skips it. Line breaks and blanks
        // are dropped so that names broken across lines join again.
        for (const char c : profile.substr(profile.find("职业范围：") + 15)) {
            if (c != '\n' && c != ' ') {
                list += c;
            }
        }
        // A doubled or trailing separator would leave an empty piece, which the check below
        // rejects.
        const auto names = split(list, "、");
        std::set<std::string_view> seen;
        for (const auto name : names) {
            EXPECT_FALSE(name.empty()) << type_codes[i];
            EXPECT_TRUE(seen.insert(name).second) << type_codes[i] << " names " << name << " twice";
        }
        // ISTJ, index 0, is exempt from these bounds, its quoted list being shorter.
        if (i != 0) {
            EXPECT_GE(names.size(), 10u) << type_codes[i];
            EXPECT_LE(names.size(), 32u) << type_codes[i];
        }
        for (const auto name : seen) {
            ++lists_naming[std::string(name)];
            names_of[i].emplace(name);
        }
    }
    std::vector<std::string> isfp_and_infp;
    // Indices 3 and 7 are the ISFP and INFP lists; std::set keeps the names sorted, as
    // set_intersection needs.
    std::ranges::set_intersection(names_of[3], names_of[7], std::back_inserter(isfp_and_infp));
    EXPECT_LE(isfp_and_infp.size(), 1u);
    // seen removed repeats within a list, so each count is the number of lists naming that
    // occupation.
    for (const auto& [name, count] : lists_naming) {
        EXPECT_LE(count, 2) << name;
    }
}

// ISTJ and ESTJ differ only in the code, the first paragraph and the occupations.
TEST(ReportTexts, IstjAndEstjShareTheirMiddleParagraphs) {
    // Index 8 is ESTJ, which differs from ISTJ, index 0, only in the first letter.
    const auto istj = split_lines(type_profile(0));
    const auto estj = split_lines(type_profile(8));
    for (std::size_t l = 2; l <= 5; ++l) {
        EXPECT_EQ(istj[l], estj[l]);
    }
    EXPECT_NE(istj[1], estj[1]);
}

TEST(ReportTexts, LookupsHandOutTheSameConstantEachTime) {
    // Equal data pointers show each call returns a view of the same stored text, not a fresh copy.
    EXPECT_EQ(type_profile(3).data(), type_profile(3).data());
    EXPECT_EQ(type_title(3).data(), type_title(3).data());
    EXPECT_EQ(temperament_profiles().data(), temperament_profiles().data());
}

}  // namespace
}  // namespace yarvo
