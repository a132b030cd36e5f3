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
    "电工、焊工、钳工、车工、钣金工、汽车维修工、飞行员、消防员、刑警、潜水员 ";
constexpr std::string_view occupations_isfj =
    "护士、全科医师、幼儿教师、小学教师、特殊教育教师、社会工作者、图书管理员、\n"
    "档案管理员、行政助理、会计人员、临床营养师、药剂师、康复治疗师、出纳员、中医师、客户服务主管、\n"
    "室内装饰设计师、家政服务员、养老护理员、育婴员、银行柜员、医学检验技师、仓库管理员、统计员 ";
constexpr std::string_view occupations_isfp =
    "插画师、摄影师、裁缝、珠宝设计师、花艺师、面点师、兽医、调香师、陶艺师、美甲师 ";
constexpr std::string_view occupations_intj =
    "科研人员、大学教师、管理顾问、战略规划师、系统架构师、\n"
    "投资分析师、专利代理师、精算师、软件工程师、城市规划师 ";
constexpr std::string_view occupations_intp =
    "物理研究员、后端开发工程师、系统分析师、数据科学家、统计师、建筑设计师、研发工程师、\n"
    "算法工程师、芯片设计工程师、网络安全工程师、语言学研究员、游戏策划、地质勘探工程师、\n"
    "科普作家、量化分析师、专利审查员、数据库管理员、音乐编曲、科研助理、数学教师、机器人工程师 ";
constexpr std::string_view occupations_infj =
    "心理咨询师、儿科医师、精神科医师、艺术治疗师、专栏作家、图书编辑、\n"
    "中学教师、纪录片导演、社会工作者、培训师、职业规划师、组织发展顾问、\n"
    "文学作品翻译、公益项目经理、人类学研究员、心理健康教师、康复治疗师、\n"
    "志愿服务协调员、公益基金会秘书长、心理学研究员、图书馆馆员、青少年成长辅导员 ";
constexpr std::string_view occupations_infp =
    "编剧、童书编辑、翻译、音乐治疗师、动画设计师、插画师、\n"
    "绘本作者、平面设计师、网页设计师、花艺设计师、作曲、特殊教育教师、\n"
    "陶艺师、游戏原画师、图书策划、文物修复师、调香师、美术教师、园艺师 ";
constexpr std::string_view occupations_estj =
    "制造企业总经理、生产车间主任、集团公司财务经理、行政后勤经理、\n"
    "企业法务经理、银行信贷部经理、保险公司理赔主管、人民法院书记员、政府机关行政人员、\n"
    "税务稽查人员、出入境检验检疫人员、学校教务处主任、供应链采购经理、物流配送中心经理、\n"
    "铁路行车调度员、建设工程监理工程师、质量管理体系审核员、造价工程师、商业银行合规经理、\n"
    "建筑施工项目经理、连锁超市店长、住宅小区物业经理、安全生产管理人员、公安交通管理民警 ";
constexpr std::string_view occupations_estp =
    "销售代表、房产经纪人、证券交易员、急救员、外贸专员、职业运动员、赛车手、\n"
    "无人机飞手、拍卖师、电竞选手、救生员、潜水教练、厨师、刑警、户外领队、建筑施工员 ";
constexpr std::string_view occupations_esfj =
    "护士、小学班主任、客户服务经理、人事经理、婚礼策划师、\n"
    "办公室主任、销售代表、酒店经理、幼儿园园长、社区工作者、前台主管、会务专员 ";
constexpr std::string_view occupations_esfp =
    "演员、主持人、导游、活动策划、幼儿教师、驻唱歌手、摄影师、舞蹈教师、\n"
    "网络主播、服装设计师、化妆师、健身教练、宠物美容师、空中乘务员、酒吧调酒师、\n"
    "美发师、模特、餐厅经理、兽医助理、美容顾问、演出经纪人、体育解说员、服装导购员 ";
constexpr std::string_view occupations_entj =
    "首席执行官、报社总编辑、跨国公司区域经理、管理顾问、证券分析师、公募基金经理、\n"
    "检察官、项目管理总监、市场营销总监、影视制片人、产品总监、风险投资经理、职业培训学校校长、\n"
    "首席财务官、信息技术部经理、战略规划经理、国际贸易经理、私人银行客户经理、\n"
    "大区销售总监、部队军官、董事会秘书、咨询公司合伙人、政策研究员、医院院长 ";
constexpr std::string_view occupations_entp =
    "产品经理、创意总监、公关顾问、投资顾问、\n"
    "市场策划、记者、律师、导演、评论员、策展人 ";
constexpr std::string_view occupations_enfj =
    "高中教师、护士长、高校辅导员、家庭教育指导师、人力资源经理、\n"
    "组织发展顾问、公关经理、销售经理、客户关系经理、市场营销经理、讲解员、\n"
    "主持人、演讲教练、调解员、节目制作人、公益组织负责人、撰稿人、招聘专员、\n"
    "养老院院长、社区工作者、外交官、健康管理师、企业培训师、中学校长";
constexpr std::string_view occupations_enfp =
    "记者、广告文案、演员、编剧、短视频编导、品牌策划师、自由撰稿人、文创产品设计师、\n"
    "新媒体运营、留学咨询顾问、展览策划、猎头顾问、定制旅行顾问、导游、社群运营专员 ";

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
