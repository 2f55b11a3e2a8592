#pragma once
// The small hand-made table the counting tests work out by hand, as a file's bytes
// (GB18030, as a table saved on a Chinese system is).
//
//   line  segment word category group
//    2    S1      风   东       甲     S1: 东 东 冬, three words of two categories
//    3    S1      空   东       甲
//    4    S1      冬   冬       甲
//    5    S2      钟   钟       甲     S2: one word, no pair
//    6    J1      红   东       乙     J1 and J2 alternate line by line:
//    7    J2      农   冬       乙       J1: 东 东 钟
//    8    J1      同   东       乙       J2: 冬 冬 江
//    9    J2      宗   冬       乙
//   10    J1      龙   钟       乙
//   11    J2      江   江       乙
//
// Adjacent pairs: 东东 2 (S1, J1), 东冬 1 (S1), 东钟 1 (J1), 冬冬 1 (J2), 冬江 1 (J2);
// 6 pairs. Group 甲: 东东 1, 东冬 1; group 乙: 东东 1, 东钟 1, 冬冬 1, 冬江 1.
// Every two words: 东东 2, 东冬 2, 东钟 2, 冬冬 1, 冬江 2; 9 pairs.
#include "common/Gb18030.h"

#include <string>

namespace testsupport {

inline std::string handTableUtf8()
{
    return "韵段\t韵字\t韵\t组\n"
           "S1\t风\t东\t甲\n"
           "S1\t空\t东\t甲\n"
           "S1\t冬\t冬\t甲\n"
           "S2\t钟\t钟\t甲\n"
           "J1\t红\t东\t乙\n"
           "J2\t农\t冬\t乙\n"
           "J1\t同\t东\t乙\n"
           "J2\t宗\t冬\t乙\n"
           "J1\t龙\t钟\t乙\n"
           "J2\t江\t江\t乙\n";
}

inline std::string handTable()
{
    return common::utf8ToGb18030(handTableUtf8());
}

} // namespace testsupport
