<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AgreementStore</name>
    <message>
        <source>Cannot read the file &quot;%1&quot;: %2.</source>
        <translation>无法读取文件“%1”：%2。</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>the file is not readable (%1)</source>
        <translation>文件无法读取（%1）</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes) to be the terms text</source>
        <translation>文件太大（%1 字节），不可能是条款文本</translation>
    </message>
    <message>
        <source>reading past the end of the file</source>
        <translation>读取超出了文件末尾</translation>
    </message>
    <message>
        <source>no folder of the user&apos;s own is known</source>
        <translation>找不到用户自己的文件夹</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>Cannot record the acceptance of the terms. &quot;%1&quot;: %2. &quot;%3&quot;: %4.</source>
        <translation>无法记录对条款的同意。“%1”：%2。“%3”：%4。</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>the picture is cut short</source>
        <translation>图片不完整</translation>
    </message>
    <message>
        <source>the picture&apos;s size is not plausible</source>
        <translation>图片尺寸不合理</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2.</source>
        <translation>无法显示图片“%1”：%2。</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>the file is too large to be a face picture</source>
        <translation>文件太大，不可能是表情图片</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>the file is not a picture</source>
        <translation>文件不是图片</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>暂时无法查看系统信息</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>numbrook::MDIForm</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Numbrook is free to use at home and at school. It comes with no warranty of any kind.</source>
        <translation>Numbrook 可以在家里和学校免费使用。本程序不提供任何形式的担保。</translation>
    </message>
</context>
<context>
    <name>numbrook::frmAgree</name>
    <message>
        <source>License</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>软件许可协议</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>请先阅读许可协议，然后才能继续。</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>我接受许可协议的条款。</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>我不接受许可协议的条款。</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>numbrook::frmHelp4</name>
    <message>
        <source>Help 4 Multiplication</source>
        <translation>帮助 4：乘法</translation>
    </message>
    <message>
        <source>Mulltiplication Help</source>
        <translation>乘法帮助</translation>
    </message>
    <message>
        <source>1. Select the number range for your  multiplication problems.</source>
        <translation>1. 为你的乘法题选择数字范围。</translation>
    </message>
    <message>
        <source>2. Put the answer in the Product box.</source>
        <translation>2. 把答案填在“积”框里。</translation>
    </message>
    <message>
        <source>3. Use the Check Answer button to see the correct answer and update your score.</source>
        <translation>3. 点击“检查答案”按钮，就能看到正确答案，并更新你的得分。</translation>
    </message>
    <message>
        <source>4. Use the Start Over button to clear your score and reset the system.</source>
        <translation>4. 点击“重新开始”按钮，就能清除你的得分，让程序从头开始。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>numbrook::frmMultiply</name>
    <message>
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>被乘数</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>乘数</translation>
    </message>
    <message>
        <source>Product </source>
        <translation>积</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>答对</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>答错</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>正确率</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>出题方式</translation>
    </message>
    <message>
        <source>Select Table</source>
        <translation>选择乘法表</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>下一题</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>检查答案</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Test Me</source>
        <translation>考考我</translation>
    </message>
    <message>
        <source>Don&apos;t Test Me</source>
        <translation>不考了</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>按顺序</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>积</translation>
    </message>
    <message>
        <source>A new round: press Next Problem for its first problem.</source>
        <translation>新的一轮：按“下一题”开始第一题。</translation>
    </message>
    <message>
        <source>Test mode: the score is shown.</source>
        <translation>测验模式：显示得分。</translation>
    </message>
    <message>
        <source>Practice mode: the score is hidden.</source>
        <translation>练习模式：隐藏得分。</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 乘 %2</translation>
    </message>
    <message>
        <source>Right: %1 is %2.</source>
        <translation>答对了：%1 等于 %2。</translation>
    </message>
    <message>
        <source>Wrong: %1 is %2.</source>
        <translation>答错了：%1 等于 %2。</translation>
    </message>
    <message>
        <source>Score: %1 right, %2 wrong, %3 total, %4 percent.</source>
        <translation>得分：答对 %1 题，答错 %2 题，共 %3 题，正确率百分之 %4。</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>这一轮结束了。</translation>
    </message>
    <message>
        <source>times</source>
        <translation>乘</translation>
    </message>
</context>
<context>
    <name>numbrook::frmWelcome</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Copyright © 2026 Corvanel Associates</source>
        <translation>版权所有 © 2026 Corvanel Associates</translation>
    </message>
</context>
<context>
    <name>numbrook::frmhelp</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>帮助 1：基本信息</translation>
    </message>
    <message>
        <source>3. Other software is available at:  </source>
        <translation>3. 更多软件请访问：</translation>
    </message>
    <message>
        <source>4. This program was designed by Corvanel Associates</source>
        <translation>4. 本程序由 Corvanel Associates 设计</translation>
    </message>
    <message>
        <source>5. Direct all questions to:</source>
        <translation>5. 如有问题，请联系：</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
</TS>
