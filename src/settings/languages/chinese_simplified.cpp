// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// The page captions carry no accelerator: a Chinese caption has no letter to mark, and the
// usual "(&S)" after it would not leave room for four tabs.
constinit const Language kSimplifiedChinese = {
    .name = "简体中文",
    .captions =
        {
            .AppTitleText = "Horalix",
            .MainCaptionText = "Horalix",
            .TimeLeftSuffix = " - 剩余时间",
            .optionsbtn = "选项",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "输入：",
            .timerstandchk = "选择：",
            .helppage = "Horalix",
            .optionspage = "设置",
            .eventspage = "结束动作",
            .events1chk = "显示消息框：",
            .events2chk = "播放声音",
            .events3chk = "运行程序 (exe 或 com)：",
            .events4chk = "断开拨号网络连接",
            .events5chk = "关闭计算机",
            .events6chk = "结束后自动退出",
            .events1rbt = "蜂鸣：",
            .events2rbt = "WAV 文件路径：",
            .events1gbx = "声音选项",
            .events2gbx = "系统事件",
            .events1lbl = "次...",
            .options1chk = "进度条总在最前",
            .options2chk = "进度条显示在左上角",
            .options3chk = "显示进度条窗口的标题栏",
            .options4chk = "程序运行后立即开始",
            .options5chk = "启动时最小化 Horalix",
            .optionsviewgbx = "进度条外观",
            .timerevents1gbx = "进度条宽度",
            .timerevents2gbx = "透明度 (仅 Win2000 及以上！)",
            .optionsrestorebtn = "恢复默认",
            .optionslnglbl = "语言：",
            .alarm2lbl = "时间：",
            .UptimeLabelText = "Windows 已运行 ",
            .DaySuffix = " 天 ",
            .HourSuffix = " 小时 ",
            .MinuteSuffix = " 分 ",
            .SecondSuffix = " 秒 ",
            .alarm1chk = "启用闹钟优先",
            .about3btn = "关于 Horalix...",
            .p3langgbx = "选择界面语言",
            .p3chk1gbx = "程序参数",
            .p3btn1gbx = "默认选项",
            .p3langlbl = "提示：Horalix 支持十种语言，请在此选择",
            .p3chk1lbl = "提示：选中后，程序启动时自动最小化",
            .p3btn1lbl = "提示：此按钮将程序选项恢复为默认值",
            .p3pblbl = "提示：可在此调整计时器进度条的外观",
            .alertspage = "提醒",
            .alerts1chk = "显示桌面通知",
            .alerts2chk = "重复播放声音，直到关闭消息",
        },
    .otherSystem =
        {
            .events3chk = "运行程序：",
            .timerevents2gbx = "透明度",
            .UptimeLabelText = "{system} 已运行 ",
        },
    .PlacementHint =
        "Wayland 桌面自行放置每个窗口，因此无法将进度条移到角落或使其保持在其他窗口之上。",
    .TranslucencyHint = "在此 Wayland 桌面上无法使进度条透明。",
    .barCaption = "进行中...",
    .PausedSuffix = " - 已暂停",
    .pausedBarHint = "已暂停：单击进度条或按空格键继续",
    .runningBarHint = "单击进度条或按空格键暂停",
    .barTimeLeft = "剩余 {left}，{end} 结束",
    .barTimeLeftPaused = "剩余 {left}",
    .ringsAt = "将于 {time} 响铃：单击可取消闹钟",
    .endedLate = "晚了 {late} 结束。",
    .endedLateAsleep = "晚了 {late} 结束：计算机当时处于睡眠状态。",
    .secondsShort = "秒",
    .minutesShort = "分钟",
    .hoursShort = "小时",
    .noSoundLine = "无法播放声音：未找到音频输出设备。",
    .countdownEndedTitle = "倒计时结束",
    .alarmEndedTitle = "闹钟",
    .dismissAction = "关闭",
    .restartAction = "重新开始",
    .cannotWake = "此计算机无法为闹钟从睡眠中唤醒：请让它保持唤醒直到 {time}，闹钟才能准时响起。",
    .notADuration = "“{text}”不是时长：请输入如 90秒、25分钟、1小时30分钟 或 1:30:00",
    .durationTooShort = "“{text}”太短：倒计时至少为 1 秒",
    .durationTooLong = "“{text}”太长：倒计时最长为 {max}",
    .alarmPriorityHelp =
        {
            .caption = "帮助：闹钟",
            .text = "!闹钟优先! 帮助主题\r\n"
                    "\r\n"
                    "这是闹钟的一项特殊功能。\r\n"
                    "选中后，程序将最小化到系统托盘，\r\n"
                    "在闹钟运行期间，其他功能\r\n"
                    "均不可用",
        },
    .stopWatchHelp =
        {
            .caption = "帮助：秒表",
            .text = "秒表\r\n"
                    "1. 按 >> 开始。\r\n"
                    "2. 文本框中将出现 <O> 符号\r\n"
                    "3. 需要停止计时时按 X\r\n"
                    "4. 结果将显示在文本框中\r\n"
                    "\r\n"
                    "5. 格式：时:分:秒:毫秒",
        },
    .hoursName = "小时",
    .minutesName = "分钟",
    .secondsName = "秒",
    .millisecondsName = "毫秒",
    .amPmName = "上午或下午",
    .modeListName = "模式",
    .modeListTip = "Ctrl+1 倒计时，Ctrl+2 闹钟，Ctrl+3 秒表；Ctrl+M 转到此列表",
    .optionsTip = "显示或隐藏选项（Ctrl+O 或 F2；Esc 隐藏）",
    .startName = "开始",
    .stopName = "停止",
    .browseName = "浏览...",
};

}  // namespace settings
