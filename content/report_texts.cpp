/*
 * Builds every report text as a compile-time constant. Joined concatenates views into one static
 * character array. Each type's profile is joined from its code, one paragraph per letter and its
 * occupation list, so each paragraph is written once but shared by eight profiles. Titles and
 * temperament texts are plain literals. Lookups index the arrays directly by TypeIndex, so
 * profiles and titles must follow the order of type_codes.
 */
#include "content/report_texts.hpp"

#include <algorithm>
#include <cstddef>

namespace yarvo {
namespace {

// Joins views into one constant at compile time, so each profile is a single
// text while every letter paragraph is written once.
template <const std::string_view&... parts>
struct Joined {
    // A fold over the parts: for the parts "ab" and "c", size is 3.
    static constexpr std::size_t size = (parts.size() + ...);
    // Built inside a lambda so that the copy loop runs in a constant expression; no terminating
    // null is added.
    static constexpr std::array<char, size> chars = [] {
        std::array<char, size> out{};
        // Each copy returns the position after its part, so the next part starts there: "ab" fills
        // 0 and 1, then "c" fills 2.
        auto at = out.begin();
        ((at = std::copy(parts.begin(), parts.end(), at)), ...);
        return out;
    }();
    // A view over the static array, so it stays valid for the whole program.
    static constexpr std::string_view text{chars.data(), size};
};

// The separators the profile template places between its parts: the leading break, the joiner
// between code and first paragraph, and the label before the occupations.
constexpr std::string_view line_break = "\n";
constexpr std::string_view of = "的";
constexpr std::string_view occupations_label = "职业范围：";

// clang-format off

// [SECTION] Letter paragraphs, one per letter, shared by every profile that holds it.

constexpr std::string_view paragraph_i =
    "您习惯从自身内部和静思中获取能量，喜独处和最亲密的人深入交流，不喜人多，不主动分享说话，兴趣生活面窄。";
// Paragraphs come in opposite pairs per axis, and each profile takes exactly one of each pair, in
// axis order.
constexpr std::string_view paragraph_e =
    "您习惯从外部世界和与人交往中获取能量，喜欢热闹，乐于交友，爱表达、分享，兴趣广泛，易浅尝辄止。";
constexpr std::string_view paragraph_s =
    "您用五官感知客观实在，擅长关注细节，处理具体实际的事情，喜欢明确可量化的目标，擅长照规程，重复熟悉，活在过去和现在，爱回忆。";
constexpr std::string_view paragraph_n =
    "您多凭直觉领会事物，擅长发现规律和联系，关注可能性和未来，富于想象、善于把握全局，容易忽略眼前的细节。";
constexpr std::string_view paragraph_t =
    "您注重原则，理性思考做决定，站在局外看问题，擅长长远全面看问题，擅长逻辑分析和规划，容易挑剔批评，对事不对人。";
constexpr std::string_view paragraph_f =
    "您重视个人信念，依据价值观做决定，并顾及其对他人的影响，设身处地看问题，善解人意，追求和谐、待人宽厚，容易把事往心里去，处事兼顾人情。";
constexpr std::string_view paragraph_j =
    "您喜欢判定，锁定，掌控，井然有序计划安排，擅长分类，收纳，喜欢确定，做最坏打算，归纳总结，思想易封闭。";
constexpr std::string_view paragraph_p =
    "您喜欢开放、灵活、随性而为，保留多种选择，擅长随机应变、适应新环境，不急于定论，爱边走边看，常在截止前才赶工，不喜被约束和限定。";

// [SECTION] Occupation lists. Lines after the first follow a line break; all but
// ISTJ and ENFJ end with one blank.

constexpr std::string_view occupations_istj =
    "会计人员、审计人员、律师、建筑工程技术人员、精神科医师、内科医师、\n"
    "编导和音乐指挥人员、计算机与应用工程技术人员";
// Lines inside a list are broken with an embedded newline; the profile template adds the final
// line break after the list.
constexpr std::string_view occupations_istp =
    "飞行员、嵌入式工程师、法医、刑警、车工、电工、焊工、钳工、消防员、测量员 ";
constexpr std::string_view occupations_isfj =
    "护士、全科医生、口腔医生、药师、营养师、检验技师、病案管理员、政务服务专员、质检员、小学教师、\n"
    "幼儿园教师、图书管理员、出纳、手语翻译、财务主管、统计员、行政主管、特殊教育教师、\n"
    "社区工作者、养老护理员、母婴护理员、列车员、投递员、仓库管理员、面点师、中药调剂员 ";
constexpr std::string_view occupations_isfp =
    "插画师、宠物医生、花艺师、景观设计师、陶艺师、厨师、纹身师、美甲师、木工、歌手 ";
constexpr std::string_view occupations_intj =
    "高校教师、系统架构师、数据库管理员、精算师、芯片工程师、\n"
    "专利代理师、城乡规划师、译员、结构工程师、飞机设计师 ";
constexpr std::string_view occupations_intp =
    "物理研究员、考古研究员、后端开发工程师、算法工程师、网络安全工程师、数据分析师、\n"
    "游戏策划、建筑设计师、地质工程师、专利审查员、量化研究员、气象预报员、生物信息分析师、\n"
    "古籍修复师、科普编辑、编曲、中学数学教师、哲学研究员、桌游设计师、科技专栏作者、机器人工程师 ";
constexpr std::string_view occupations_infj =
    "心理咨询师、心理健康教师、职业规划师、图书编辑、纪录片导演、社会工作者、言语治疗师、作家、\n"
    "用户研究员、文学翻译、公益项目经理、社会学研究员、人民调解员、中医师、调查记者、\n"
    "语文教师、教研员、儿科医生、企业文化专员、康复治疗师、家庭治疗师、\n"
    "志愿者管理专员、殡葬礼仪师、博物馆社教专员 ";
constexpr std::string_view occupations_infp =
    "编剧、童书编辑、动画师、平面设计师、室内设计师、游戏原画师、绘本画师、\n"
    "音乐制作人、文案策划、美术教师、配音演员、图书策划、调香师、\n"
    "字幕翻译、国际中文教师、游戏剧情策划、瑜伽教练、网文作者 ";
constexpr std::string_view occupations_estj =
    "工程项目经理、监理工程师、造价工程师、安全工程师、质量体系工程师、设备管理工程师、\n"
    "民航安检员、交通警察、海关关员、检察官、税务稽查员、信贷经理、保险理赔员、法院执行员、\n"
    "招投标专员、值班站长、物业项目经理、超市店长、生产计划员、机动车驾驶教练员、车间主任、\n"
    "消防工程师、物流调度员、客房部主管、食品安全管理员、铁路行车调度员、消防设施操作员、注册会计师、\n"
    "供应链经理、仓储主管、银行运营主管、生产运营经理 ";
constexpr std::string_view occupations_estp =
    "销售代表、房产经纪人、证券交易员、急诊科医生、外贸业务员、运动员、拍卖师、\n"
    "救生员、滑雪教练、特警、户外领队、特技演员、汽车改装技师、无人机驾驶员、急救员 ";
constexpr std::string_view occupations_esfj =
    "客服主管、婚礼策划师、酒店经理、前台、会务专员、银行柜员、客户经理、\n"
    "导购、保险顾问、物业管家、医药代表、人事经理、社区医生、秘书 ";
constexpr std::string_view occupations_esfp =
    "演员、主持人、导游、活动策划、驻唱歌手、摄影师、舞蹈教师、带货主播、\n"
    "服装设计师、化妆师、健身教练、宠物美容师、空乘、调酒师、发型师、模特、\n"
    "餐厅经理、咖啡师、幼儿体育教练、服装买手、演出经纪人、早教老师、汽车销售、体育解说员 ";
constexpr std::string_view occupations_entj =
    "法官、外科医生、基金经理、战略分析师、区域销售经理、运营总监、管理培训生、连锁店督导、\n"
    "电竞战队经理、商务拓展经理、招商经理、建筑承包商、销售主管、生产经理、军官、外交官、\n"
    "制片人、猎头顾问、体育教练、法务经理、财经记者、采购经理、辩论教练、政策研究员、\n"
    "保险经纪人、体育经纪人、游戏制作人、外贸经理、管理咨询顾问、店长 ";
constexpr std::string_view occupations_entp =
    "产品经理、公关顾问、记者、导演、程序员、\n"
    "策展人、相声演员、时评人、营销策划、投资人 ";
constexpr std::string_view occupations_enfj =
    "高中教师、高校辅导员、家庭教育指导师、培训经理、市场经理、讲解员、\n"
    "节目制作人、健康管理师、招生专员、英语教师、课程顾问、社区网格员、\n"
    "艺人经纪人、员工关系专员、礼仪培训师、婚恋顾问、婚礼司仪、医务社工、\n"
    "外事专员、公益筹款专员、演讲教练、客户成功经理、工会干事、公关经理";
constexpr std::string_view occupations_enfp =
    "电台主持人、短视频编导、品牌策划、文创设计师、新媒体运营、留学顾问、广告文案、\n"
    "旅行定制师、表演教师、研学导师、电商运营、社群运营、探店博主、民宿管家、乐队主唱 ";

// clang-format on

// [SECTION] Profiles

template <const std::string_view& code, const std::string_view& x, const std::string_view& y,
          const std::string_view& z, const std::string_view& w, const std::string_view& occupations>
constexpr std::string_view profile =
    Joined<line_break, code, of, x, line_break, y, line_break, z, line_break, w, line_break,
           line_break, occupations_label, occupations, line_break>::text;

// The profile template binds to named constants by reference, so each code gets its own named
// view. Each index must match the position of the same profile in profiles and of the same title
// in titles.
constexpr std::string_view code_istj = type_codes[0];
constexpr std::string_view code_istp = type_codes[1];
constexpr std::string_view code_isfj = type_codes[2];
constexpr std::string_view code_isfp = type_codes[3];
constexpr std::string_view code_intj = type_codes[4];
constexpr std::string_view code_intp = type_codes[5];
constexpr std::string_view code_infj = type_codes[6];
constexpr std::string_view code_infp = type_codes[7];
constexpr std::string_view code_estj = type_codes[8];
constexpr std::string_view code_estp = type_codes[9];
constexpr std::string_view code_esfj = type_codes[10];
constexpr std::string_view code_esfp = type_codes[11];
constexpr std::string_view code_entj = type_codes[12];
constexpr std::string_view code_entp = type_codes[13];
constexpr std::string_view code_enfj = type_codes[14];
constexpr std::string_view code_enfp = type_codes[15];

// The position is the TypeIndex: 8 for E, 4 for N, 2 for F, 1 for P. For example, INFJ is 4 + 2 =
// 6, and its entry takes paragraph_i, paragraph_n, paragraph_f and paragraph_j. Each row's code
// and paragraphs must agree with that position, or a lookup returns another type's text.
constexpr std::array<TypeProfile, type_total> profiles{
    profile<code_istj, paragraph_i, paragraph_s, paragraph_t, paragraph_j, occupations_istj>,
    profile<code_istp, paragraph_i, paragraph_s, paragraph_t, paragraph_p, occupations_istp>,
    profile<code_isfj, paragraph_i, paragraph_s, paragraph_f, paragraph_j, occupations_isfj>,
    profile<code_isfp, paragraph_i, paragraph_s, paragraph_f, paragraph_p, occupations_isfp>,
    profile<code_intj, paragraph_i, paragraph_n, paragraph_t, paragraph_j, occupations_intj>,
    profile<code_intp, paragraph_i, paragraph_n, paragraph_t, paragraph_p, occupations_intp>,
    profile<code_infj, paragraph_i, paragraph_n, paragraph_f, paragraph_j, occupations_infj>,
    profile<code_infp, paragraph_i, paragraph_n, paragraph_f, paragraph_p, occupations_infp>,
    profile<code_estj, paragraph_e, paragraph_s, paragraph_t, paragraph_j, occupations_estj>,
    profile<code_estp, paragraph_e, paragraph_s, paragraph_t, paragraph_p, occupations_estp>,
    profile<code_esfj, paragraph_e, paragraph_s, paragraph_f, paragraph_j, occupations_esfj>,
    profile<code_esfp, paragraph_e, paragraph_s, paragraph_f, paragraph_p, occupations_esfp>,
    profile<code_entj, paragraph_e, paragraph_n, paragraph_t, paragraph_j, occupations_entj>,
    profile<code_entp, paragraph_e, paragraph_n, paragraph_t, paragraph_p, occupations_entp>,
    profile<code_enfj, paragraph_e, paragraph_n, paragraph_f, paragraph_j, occupations_enfj>,
    profile<code_enfp, paragraph_e, paragraph_n, paragraph_f, paragraph_p, occupations_enfp>,
};

// [SECTION] Type titles

constexpr std::array<TypeTitle, type_total> titles{
    "ISTJ 检查员",         "ISTP 分析员和操作者", "ISFJ 抚育者",         "ISFP 艺术创作者",
    "INTJ 科学家",         "INTP 理论概念设计师", "INFJ 预言家和促进者", "INFP 理想主义者",
    "ESTJ 实施者和监管者", "ESTP 推进者和执行者", "ESFJ 助手和贴心人",   "ESFP 鞭策者",
    "ENTJ 策划者和执行者", "ENTP 探索者和发明家", "ENFJ 鼓舞者和教练",   "ENFP 创新者和行动者",
};

// [SECTION] Temperaments. Each text: a line break, then five labelled lines, each
// followed by a line break.

// clang-format off
constexpr std::array<std::string_view, 2> sj_keys{"SFJ", "STJ"};
// The four-letter code in every title contains the keys of exactly one group. "ISTP 分析员和操作者" holds
// STP, so it belongs to SP, and "INFJ 预言家和促进者" holds NF. An S type can never match NF or NT,
// because its second letter is S.
constexpr std::array<std::string_view, 2> sp_keys{"SFP", "STP"};
constexpr std::array<std::string_view, 1> nf_keys{"NF"};
constexpr std::array<std::string_view, 1> nt_keys{"NT"};

// Kept in SJ, SP, NF, NT order, which temperament_profiles promises to callers.
constexpr std::array<TemperamentProfile, 4> temperaments{{
    {"SJ", sj_keys,
     "\n"
     "气质特征：脚踏实地，忠诚负责，实时可靠，循规蹈矩，关心和支持他人，严守日程表做事，小心谨慎、不做错事，把握原则\n"
     "核心价值：传统，归属感和责任，人身安全和生活安稳\n"
     "压力源：被遗弃，没有责任和所有权\n"
     "压力下的反应：抱怨，疲倦，内疚，担心\n"
     "减压措施：参与新的活动，找到新的组织，被认可和赞赏\n"},
    {"SP", sp_keys,
     "\n"
     "气质特征：随性而为，行动迅速，动手能力强，喜欢冒险和挑战，追求自由，技艺娴熟，善于应对危机，灵活务实\n"
     "核心价值：自由，刺激，技艺，当下的乐趣\n"
     "压力源：被限制，规则和常规\n"
     "压力下的反应：鲁莽冲动，叛逆，逃避\n"
     "减压措施：运动和户外活动，动手做事，拥有可自由支配的时间\n"},
    {"NF", nf_keys,
     "\n"
     "气质特征：真诚，追求人生意义，同理心强，关注个人成长，重视和谐，善于激励他人 \n"
     "核心价值：真实，意义，成长与和谐\n"
     "压力源：不被理解，失去自我认同\n"
     "压力下的反应：退缩，自责，消沉\n"
     "减压措施：向知己倾诉，独处反思，做有意义的事\n"},
    {"NT", nt_keys,
     "\n"
     "气质特征：追求能力和知识，理性客观，善于逻辑分析和战略思考，独立自主，好奇心旺盛\n"
     "核心价值：能力，知识，掌控和自主\n"
     "压力源：力不从心，失控\n"
     "压力下的反应：固执，冷漠，挑剔\n"
     "减压措施：梳理思路，学习新知识，解决难题\n"},
}};
// clang-format on

}  // namespace

// Plain array indexing with no bounds check, so the index must be below type_total. The returned
// view points into static storage.
TypeTitle type_title(TypeIndex index) {
    return titles[index];
}

// Same rule as type_title: the index must be below 16, and the view points to a text joined at
// compile time.
TypeProfile type_profile(TypeIndex index) {
    return profiles[index];
}

// The fixed extent of 4 matches the array, so the conversion needs no copy and no size check.
std::span<const TemperamentProfile, 4> temperament_profiles() {
    return temperaments;
}

}  // namespace yarvo
