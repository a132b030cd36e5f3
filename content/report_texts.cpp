#include "content/report_texts.hpp"

#include <algorithm>
#include <cstddef>

namespace yarvo {
namespace {

// Joins views into one constant at compile time, so each profile is a single
// text while every letter paragraph is written once.
template <const std::string_view&... parts>
struct Joined {
    static constexpr std::size_t size = (parts.size() + ...);
    static constexpr std::array<char, size> chars = [] {
        std::array<char, size> out{};
        auto at = out.begin();
        ((at = std::copy(parts.begin(), parts.end(), at)), ...);
        return out;
    }();
    static constexpr std::string_view text{chars.data(), size};
};

constexpr std::string_view line_break = "\n";
constexpr std::string_view of = "的";
constexpr std::string_view occupations_label = "职业范围：";

// clang-format off

// [SECTION] Letter paragraphs, one per letter, shared by every profile that holds it.

constexpr std::string_view paragraph_i =
    "您习惯从自身内部和静思中获取能量，喜独处和最亲密的人深入交流，不喜人多，不主动分享说话，兴趣生活面窄。";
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
constexpr std::string_view occupations_istp =
    "机械工程师、汽车维修工、飞行员、警察、消防救援员、电子工程师、软件测试员 ";
constexpr std::string_view occupations_isfj =
    "护士、全科医师、幼儿教师、小学教师、特殊教育教师、社会工作者、图书管理员、\n"
    "档案管理员、行政助理、人事经理、会计、营养师、药剂师、康复治疗师、出纳、中医师、客户服务主管、\n"
    "室内装饰设计师、家政服务员、养老护理员、育婴员、银行柜员、医学检验技师、仓库管理员、统计员 ";
constexpr std::string_view occupations_isfp =
    "画师、摄影师、服装设计师、珠宝设计师、园林设计师、兽医、厨师、词曲作者、手艺人 ";
constexpr std::string_view occupations_intj =
    "研究员、大学教师、管理顾问、战略规划师、系统架构师、\n"
    "投资分析师、知识产权律师、经济研究员、软件工程师、精算师 ";
constexpr std::string_view occupations_intp =
    "物理研究员、数学研究员、哲学研究者、程序员、系统分析员、数据科学家、大学教师、\n"
    "统计师、建筑设计师、研发工程师、算法工程师、芯片设计师、网络安全专家、语言学研究者、游戏策划、\n"
    "天文研究员、生物医学研究员、科普编辑、量化分析师、专利审查员、数据库工程师、音乐编曲人 ";
constexpr std::string_view occupations_infj =
    "心理咨询师、儿科医师、精神科医师、艺术治疗师、专栏作者、图书编辑、大学教师、中学教师、\n"
    "纪录片导演、社会工作者、培训师、职业规划师、组织发展顾问、\n"
    "艺术指导、文学翻译、公益组织负责人、人类学研究者、教育顾问、话剧编剧、\n"
    "心理学研究员、博物馆研究员、文学研究者、康复治疗师、安宁疗护护士 ";
constexpr std::string_view occupations_infp =
    "编剧、编辑、童书编辑、翻译、音乐治疗师、动画师、\n"
    "插画师、平面设计师、网页设计师、花艺设计师、社会工作者、音乐人、摄影师、\n"
    "特殊教育教师、人文学科研究者、陶艺师、图书策划、文物修复师、调香师 ";
constexpr std::string_view occupations_estj =
    "企业总经理、项目经理、生产主管、财务经理、行政经理、部门主管、法务主管、\n"
    "人事经理、银行信贷主管、保险代理人、保险理赔员、法官、法院书记员、警官、军官、\n"
    "公务员、税务人员、海关关员、学校教务员、采购经理、物流经理、工厂厂长、\n"
    "铁路调度员、工程监理、质量检验员、造价工程师、信用管理师、证券经纪人、注册会计师、\n"
    "合规专员、建筑施工员、酒店经理、餐饮连锁店经理、零售店长、医药代表、物业经理、安全主管、交通警察 ";
constexpr std::string_view occupations_estp =
    "销售代表、房产经纪人、证券交易员、个体经营者、急救员、消防员、外贸业务员、\n"
    "刑警、厨师、体育教练、赛车手、拍卖师、工程项目经理、特技演员、救生员、潜水教练 ";
constexpr std::string_view occupations_esfj =
    "护士、小学班主任、客户服务经理、人事经理、公关人员、婚礼策划师、办公室主任、\n"
    "销售代表、酒店经理、幼儿园园长、社区工作者、前台主管 ";
constexpr std::string_view occupations_esfp =
    "演员、主持人、导游、活动策划、销售人员、幼儿教师、歌手、舞蹈演员、摄影师、\n"
    "网络主播、服装设计师、化妆师、健身教练、宠物美容师、空中乘务员、调酒师、\n"
    "公关专员、餐厅经理、急诊护士、兽医助理、美容顾问、文艺演出经纪人、体育解说员 ";
constexpr std::string_view occupations_entj =
    "首席执行官、报社总编辑、跨国公司区域经理、管理顾问、证券分析师、投资基金经理、\n"
    "律师、检察官、项目经理、市场营销总监、创业者、制片人、\n"
    "人力资源总监、风险投资人、教育机构经营者、财务总监、信息技术经理、战略规划经理、\n"
    "国际贸易经理、银行客户经理、销售主管、部队军官、董事会秘书、咨询公司合伙人、政策研究员、连锁企业经营者 ";
constexpr std::string_view occupations_entp =
    "公关顾问、技术创业者、创意总监、投资顾问、产品经理、\n"
    "辩论教练、市场策划、演员、导演 ";
constexpr std::string_view occupations_enfj =
    "高中教师、护士长、学校辅导员、家庭教育指导师、人力资源经理、组织发展顾问、\n"
    "公关经理、销售经理、客户关系经理、市场营销经理、舞台导演、主持人、\n"
    "演讲教练、调解员、节目制作人、公益组织负责人、撰稿人、招聘专员、\n"
    "养老院院长、社区工作者、外交官、健康顾问、企业培训师、中学校长";
constexpr std::string_view occupations_enfp =
    "记者、广告文案、演员、编剧、短视频编导、品牌策划师、自由撰稿人、文创产品设计师、\n"
    "公关人员、新媒体运营、节目主持人、教育培训师、旅行体验师、策展人、人才招聘顾问 ";

// clang-format on

// [SECTION] Profiles

template <const std::string_view& code, const std::string_view& x, const std::string_view& y,
          const std::string_view& z, const std::string_view& w, const std::string_view& occupations>
constexpr std::string_view profile =
    Joined<line_break, code, of, x, line_break, y, line_break, z, line_break, w, line_break,
           line_break, occupations_label, occupations, line_break>::text;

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
constexpr std::array<std::string_view, 2> sp_keys{"SFP", "STP"};
constexpr std::array<std::string_view, 1> nf_keys{"NF"};
constexpr std::array<std::string_view, 1> nt_keys{"NT"};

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

TypeTitle type_title(TypeIndex index) {
    return titles[index];
}

TypeProfile type_profile(TypeIndex index) {
    return profiles[index];
}

std::span<const TemperamentProfile, 4> temperament_profiles() {
    return temperaments;
}

}  // namespace yarvo
