<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Address</name>
    <message>
        <source>Address Error</source>
        <translation>地址错误</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Unknown database error</source>
        <translation>未知的数据库错误</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>文件已存在：%1</translation>
    </message>
    <message>
        <source>No database file: %1</source>
        <translation>没有数据库文件：%1</translation>
    </message>
    <message>
        <source>Database not open</source>
        <translation>数据库未打开</translation>
    </message>
    <message>
        <source>Table %1 has no fields</source>
        <translation>表 %1 没有字段</translation>
    </message>
    <message>
        <source>Not a 16-bit whole number: %1</source>
        <translation>不是16位整数：%1</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>不是数字：%1</translation>
    </message>
    <message>
        <source>Not a date and time: %1</source>
        <translation>不是日期时间：%1</translation>
    </message>
    <message>
        <source>No table %1</source>
        <translation>没有表 %1</translation>
    </message>
    <message>
        <source>Too many values for table %1</source>
        <translation>表 %1 的值过多</translation>
    </message>
    <message>
        <source>No field %1</source>
        <translation>没有字段 %1</translation>
    </message>
    <message>
        <source>Record set row %1 cannot be written back</source>
        <translation>记录集第 %1 行无法写回</translation>
    </message>
    <message>
        <source>No field at position %1</source>
        <translation>位置 %1 没有字段</translation>
    </message>
    <message>
        <source>Row %1 was not changed</source>
        <translation>第 %1 行未被修改</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>the reply fits instrument type %1: check the Instrument Type</source>
        <translation>回复符合仪器类型 %1：请检查仪器类型</translation>
    </message>
    <message>
        <source>Set OK!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>Set Failed!</source>
        <translation>设置失败！</translation>
    </message>
    <message>
        <source>Comm Error</source>
        <translation>通信错误</translation>
    </message>
</context>
<context>
    <name>FileQuestion</name>
    <message>
        <source>Database file(*.mdb)</source>
        <translation>数据库文件(*.mdb)</translation>
    </message>
    <message>
        <source>CSV file(*.csv)</source>
        <translation>CSV文件(*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>已写入 %1</translation>
    </message>
    <message>
        <source>JPEG picture(*.jpg)</source>
        <translation>JPEG图片(*.jpg)</translation>
    </message>
    <message>
        <source>PNG picture(*.png)</source>
        <translation>PNG图片(*.png)</translation>
    </message>
    <message>
        <source>PDF file(*.pdf)</source>
        <translation>PDF文件(*.pdf)</translation>
    </message>
    <message>
        <source>Settings file(*.json)</source>
        <translation>设置文件(*.json)</translation>
    </message>
    <message>
        <source>All files(*)</source>
        <translation>所有文件(*)</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>PDF文档(*.pdf)</translation>
    </message>
    <message>
        <source>Text file(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>Cannot replace %1</source>
        <translation>无法替换 %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>File already exists, overwrite this file?</source>
        <translation>文件已存在，是否覆盖？</translation>
    </message>
</context>
<context>
    <name>GrayScaleCatalogue</name>
    <message>
        <source>灰度数据位数不准确！</source>
        <translation>灰度数据位数不准确！</translation>
    </message>
    <message>
        <source>The GrayScale data is error!</source>
        <translation>灰度数据错误！</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>readme.txt not found</source>
        <translation>未找到 readme.txt</translation>
    </message>
</context>
<context>
    <name>Instrument</name>
    <message>
        <source>Invert and Swap</source>
        <translation>反向与交换</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反向</translation>
    </message>
</context>
<context>
    <name>LineFile</name>
    <message>
        <source>The file is not open</source>
        <translation>文件未打开</translation>
    </message>
    <message>
        <source>The line could not be written whole</source>
        <translation>该行未能完整写入</translation>
    </message>
    <message>
        <source>%1; the file ends in a part of a line</source>
        <translation>%1；文件末尾是不完整的一行</translation>
    </message>
</context>
<context>
    <name>LineNote</name>
    <message>
        <source>The converter echoes what it sends</source>
        <translation>转换器回显发送内容</translation>
    </message>
    <message>
        <source>The line was disturbed while sending: a character came back different.</source>
        <translation>发送时线路受干扰：回显的字符不同。</translation>
    </message>
    <message>
        <source>No echo came back: the converter does not echo; turn off &apos;The converter echoes what it sends&apos;</source>
        <translation>没有回显：转换器不回显；请关闭“转换器回显发送内容”</translation>
    </message>
    <message>
        <source>The converter echoes what is sent: turn on &apos;The converter echoes what it sends&apos;.</source>
        <translation>转换器回显了发送内容：请打开“转换器回显发送内容”。</translation>
    </message>
</context>
<context>
    <name>LiveReadings</name>
    <message>
        <source>The port was lost: </source>
        <translation>串口已丢失：</translation>
    </message>
    <message>
        <source>The port was lost: the readings wait for it to come back</source>
        <translation>串口已丢失：读数等待其恢复</translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>CommPort not Opened</source>
        <translation>串口未打开</translation>
    </message>
    <message>
        <source>The Commport is error,please change!</source>
        <translation>串口错误，请更换！</translation>
    </message>
</context>
<context>
    <name>ReadingLog</name>
    <message>
        <source>It is not a readings log (its first line is not &quot;%1&quot;); it is left as it is.</source>
        <translation>这不是读数日志（首行不是“%1”）；文件保持不变。</translation>
    </message>
    <message>
        <source>Log stopped: cannot write %1: %2</source>
        <translation>日志已停止：无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a log of readings (its first line is not &quot;%2&quot;)</source>
        <translation>%1 不是读数日志（首行不是“%2”）</translation>
    </message>
    <message>
        <source>%1, line %2: not a reading of the log</source>
        <translation>%1，第 %2 行：不是日志中的读数</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>ReadingPass</name>
    <message>
        <source>%1 readouts do not fit in one ten-second pass: at most %2 of type %3 can be read in turn</source>
        <translation>%1 个读出器无法在一次十秒轮询中读完：类型 %3 最多可轮流读取 %2 个</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It does not exist.</source>
        <translation>它不存在。</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file.</source>
        <translation>它是文件夹，不是普通文件。</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>它是设备，不是普通文件。</translation>
    </message>
    <message>
        <source>It is a FIFO (a named pipe), not a regular file.</source>
        <translation>它是FIFO（命名管道），不是普通文件。</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>它是套接字，不是普通文件。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>它不是普通文件。</translation>
    </message>
    <message>
        <source>The name ends in a separator: it names a folder, not a file.</source>
        <translation>名称以分隔符结尾：它指的是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>It is larger than %1.</source>
        <translation>它大于 %1。</translation>
    </message>
</context>
<context>
    <name>ResetSettings</name>
    <message>
        <source>Please open the com port and search CCD first!</source>
        <translation>请先打开串口并搜索CCD！</translation>
    </message>
    <message>
        <source>Do you want to reset all settings (set diameter as 1.5mm, set permitted error as 0.3mm, turn off the offset, turn off the reference, turn off the invert, turn off the swap, set clock the same as computer&apos;s time, set interval as 1 hour) and delete all data of pendulum cann&apos;t be recover?</source>
        <translation>是否复位所有设置（直径设为1.5mm，允许误差设为0.3mm，关闭偏移，关闭参考，关闭反向，关闭交换，时钟与计算机时间同步，间隔设为1小时）并删除垂线的所有数据？删除后无法恢复！</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Reset Failed!</source>
        <translation>复位失败！</translation>
    </message>
    <message>
        <source>Reset OK!</source>
        <translation>复位成功！</translation>
    </message>
</context>
<context>
    <name>SensorSearch</name>
    <message>
        <source>Searching, please wait......</source>
        <translation>正在搜索，请稍候……</translation>
    </message>
    <message>
        <source>No Sensors(or MCU) Found</source>
        <translation>未找到传感器（或MCU）</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>The port is in use by another program</source>
        <translation>串口正被其他程序占用</translation>
    </message>
    <message>
        <source>%1 (the user must be in the &apos;dialout&apos; group to open serial ports)</source>
        <translation>%1（用户须属于“dialout”组才能打开串口）</translation>
    </message>
    <message>
        <source>No such port</source>
        <translation>没有此串口</translation>
    </message>
    <message>
        <source>The port was disconnected or closed by the other side</source>
        <translation>串口已断开或被对方关闭</translation>
    </message>
    <message>
        <source>The port stopped working</source>
        <translation>串口停止工作</translation>
    </message>
    <message>
        <source>No port chosen</source>
        <translation>未选择串口</translation>
    </message>
    <message>
        <source>The port did not take the bytes to send</source>
        <translation>串口未接受要发送的字节</translation>
    </message>
</context>
<context>
    <name>StationTrend</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (libqt6sql6-psql)</source>
        <translation>未安装Qt的PostgreSQL驱动（libqt6sql6-psql）</translation>
    </message>
    <message>
        <source>%1 is no station database file</source>
        <translation>%1 不是站点数据库文件</translation>
    </message>
    <message>
        <source>%1 holds no collector readings</source>
        <translation>%1 中没有采集器读数</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Readout address, %1 to %2</source>
        <translation>读出器地址，%1 到 %2</translation>
    </message>
</context>
<context>
    <name>TrafficLine</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>received</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>discarded</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>TrafficVerdict</name>
    <message>
        <source>echo as expected</source>
        <translation>回显正确</translation>
    </message>
    <message>
        <source>complete: %1 characters</source>
        <translation>完整：%1 个字符</translation>
    </message>
    <message>
        <source>wrong echo at character %1</source>
        <translation>第 %1 个字符回显错误</translation>
    </message>
    <message>
        <source>short reply: %1 of %2 characters</source>
        <translation>回复过短：%1/%2 个字符</translation>
    </message>
    <message>
        <source>short reply: %1 characters</source>
        <translation>回复过短：%1 个字符</translation>
    </message>
    <message>
        <source>long reply: %1 of %2 characters</source>
        <translation>回复过长：%1/%2 个字符</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>无回复</translation>
    </message>
    <message>
        <source>no answer: address free</source>
        <translation>无应答：地址空闲</translation>
    </message>
    <message>
        <source>refused input</source>
        <translation>拒绝输入</translation>
    </message>
    <message>
        <source>not a value reply</source>
        <translation>不是数值回复</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>no echo came back: the converter does not echo</source>
        <translation>没有回显：转换器不回显</translation>
    </message>
    <message>
        <source>line disturbed: a character of the echo came back different</source>
        <translation>线路受干扰：回显的字符不同</translation>
    </message>
    <message>
        <source>port lost</source>
        <translation>串口丢失</translation>
    </message>
    <message>
        <source>timed out after %1 ms</source>
        <translation>%1 毫秒后超时</translation>
    </message>
    <message>
        <source>continues</source>
        <translation>接续</translation>
    </message>
    <message>
        <source>discarded before a frame</source>
        <translation>发帧前丢弃</translation>
    </message>
    <message>
        <source>opened %1 %2</source>
        <translation>已打开 %1 %2</translation>
    </message>
    <message>
        <source>lost: %1</source>
        <translation>丢失：%1</translation>
    </message>
</context>
<context>
    <name>TrendData</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>最近一小时</translation>
    </message>
    <message>
        <source>Last 10 minutes</source>
        <translation>最近10分钟</translation>
    </message>
    <message>
        <source>Readout %1 from %2: the address changed from %3, the trend started afresh</source>
        <translation>读出器 %1 自 %2 起：地址由 %3 改变，趋势重新开始</translation>
    </message>
</context>
<context>
    <name>velmora::BusTrafficWindow</name>
    <message>
        <source>Bus Traffic</source>
        <translation>总线通信</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Failures only</source>
        <translation>仅失败</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Show only the lines of this readout address (1 to 249); empty shows all</source>
        <translation>只显示此读出器地址（1到249）的行；为空时显示全部</translation>
    </message>
    <message>
        <source>Show only the lines whose verdict is a failure</source>
        <translation>只显示判定为失败的行</translation>
    </message>
    <message>
        <source>Hold the table still; the lines go on being kept</source>
        <translation>表格保持不动；各行仍继续保存</translation>
    </message>
    <message>
        <source>Remove every line kept so far</source>
        <translation>删除目前保存的所有行</translation>
    </message>
    <message>
        <source>Copy the selected lines, or every line shown when none is selected</source>
        <translation>复制选中的行，未选中时复制显示的所有行</translation>
    </message>
    <message>
        <source>Save every line kept, as CSV or as text</source>
        <translation>将保存的所有行存为CSV或文本</translation>
    </message>
    <message>
        <source>Every frame sent and reply received, newest at the bottom</source>
        <translation>发送的每帧和收到的每个回复，最新的在底部</translation>
    </message>
    <message>
        <source>%1 older lines dropped</source>
        <translation>已丢弃 %1 行旧记录</translation>
    </message>
    <message>
        <source>The traffic could not be saved:<byte value="xd"/>
%1</source>
        <translation>通信记录未能保存：<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>velmora::Form1</name>
    <message>
        <source>Instrument Type</source>
        <translation>仪器类型</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>类型1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <translation>类型2</translation>
    </message>
    <message>
        <source>Type 3</source>
        <translation>类型3</translation>
    </message>
    <message>
        <source>Type 4</source>
        <translation>类型4</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Search CCD</source>
        <translation>搜索CCD</translation>
    </message>
    <message>
        <source>CCD List:</source>
        <translation>CCD列表：</translation>
    </message>
    <message>
        <source>CCD Address</source>
        <translation>CCD地址</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>数值：</translation>
    </message>
    <message>
        <source>Instrument with X and Y directions</source>
        <translation>有X和Y方向的仪器</translation>
    </message>
    <message>
        <source>Instrument with X and Y directions and a Y stitching location</source>
        <translation>有X和Y方向及Y向拼接位置的仪器</translation>
    </message>
    <message>
        <source>Three-direction instrument: X, Y and Z with its two sensors</source>
        <translation>三向仪器：X、Y和带两个传感器的Z</translation>
    </message>
    <message>
        <source>Instrument with the X direction only</source>
        <translation>只有X方向的仪器</translation>
    </message>
    <message>
        <source>The serial port the readouts are on</source>
        <translation>读出器所接的串口</translation>
    </message>
    <message>
        <source>Open or close the chosen serial port</source>
        <translation>打开或关闭所选串口</translation>
    </message>
    <message>
        <source>Take off the converter&apos;s echo of what this program sends</source>
        <translation>去掉转换器对本程序发送内容的回显</translation>
    </message>
    <message>
        <source>Look for readouts at every address, 1 to 249</source>
        <translation>在1到249的每个地址查找读出器</translation>
    </message>
    <message>
        <source>Start or stop reading the readout at the address</source>
        <translation>开始或停止读取该地址的读出器</translation>
    </message>
    <message>
        <source>The readings of the readout</source>
        <translation>读出器的读数</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Change Address</source>
        <translation>修改地址</translation>
    </message>
    <message>
        <source>Parameter Setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Offset Setting</source>
        <translation>偏移设置</translation>
    </message>
    <message>
        <source>Reference Setting</source>
        <translation>基准设置</translation>
    </message>
    <message>
        <source>Clock Setting</source>
        <translation>时钟设置</translation>
    </message>
    <message>
        <source>Reset Setting</source>
        <translation>复位设置</translation>
    </message>
    <message>
        <source>Save All Settings...</source>
        <translation>保存全部设置...</translation>
    </message>
    <message>
        <source>Compare and Restore Settings...</source>
        <translation>比较并恢复设置...</translation>
    </message>
    <message>
        <source>Service Report...</source>
        <translation>服务报告...</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Immediate Reading</source>
        <translation>即时读数</translation>
    </message>
    <message>
        <source>Automatic Readings</source>
        <translation>自动读数</translation>
    </message>
    <message>
        <source>X-GrayScale-Data</source>
        <translation>X-灰度数据</translation>
    </message>
    <message>
        <source>Y-GrayScale-Data</source>
        <translation>Y-灰度数据</translation>
    </message>
    <message>
        <source>Z1-GrayScale-Data</source>
        <translation>Z1-灰度数据</translation>
    </message>
    <message>
        <source>Z2-GrayScale-Data</source>
        <translation>Z2-灰度数据</translation>
    </message>
    <message>
        <source>Bus Traffic</source>
        <translation>总线通信</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>X Direction</source>
        <translation>X 方向</translation>
    </message>
    <message>
        <source>Y Direction</source>
        <translation>Y 方向</translation>
    </message>
    <message>
        <source>Z Direction</source>
        <translation>Z 方向</translation>
    </message>
    <message>
        <source>Stitching Location</source>
        <translation>拼接位置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>CloseComm</source>
        <translation>关闭串口</translation>
    </message>
    <message>
        <source>OpenComm</source>
        <translation>打开串口</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>帮助内容</translation>
    </message>
</context>
<context>
    <name>velmora::Form3</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>本程序的使用方法</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>关闭帮助</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Original texts</source>
        <translation>原始文本</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the language&apos;s own name</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <comment>the language&apos;s own name</comment>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingListMenu</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>存为CSV</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingLogEntry</name>
    <message>
        <source>Log Readings to File...</source>
        <translation>读数记录到文件...</translation>
    </message>
</context>
<context>
    <name>velmora::StationDialog</name>
    <message>
        <source>Station Database</source>
        <translation>站点数据库</translation>
    </message>
    <message>
        <source>station.db or postgresql://user@host:5432/database</source>
        <translation>station.db 或 postgresql://user@host:5432/database</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>数据库：</translation>
    </message>
    <message>
        <source>Readout:</source>
        <translation>读出器：</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Station database (*.db *.sqlite);;All files (*)</source>
        <translation>站点数据库 (*.db *.sqlite);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The database holds no readings.</source>
        <translation>数据库中没有读数。</translation>
    </message>
    <message>
        <source>Cannot read the station database: %1</source>
        <translation>无法读取站点数据库：%1</translation>
    </message>
</context>
<context>
    <name>velmora::StatusLine</name>
    <message>
        <source>Readings running</source>
        <translation>正在读数</translation>
    </message>
    <message>
        <source>Readings paused while a window is open</source>
        <translation>窗口打开期间读数暂停</translation>
    </message>
    <message>
        <source>Readings stopped</source>
        <translation>读数已停止</translation>
    </message>
    <message>
        <source>Port: %1 %2</source>
        <translation>串口：%1 %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>已打开</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>地址：%1</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>类型 %1</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>日志：%1</translation>
    </message>
    <message>
        <source>Log: off</source>
        <translation>日志：关</translation>
    </message>
</context>
<context>
    <name>velmora::TrendEntry</name>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
</context>
<context>
    <name>velmora::TrendWindow</name>
    <message>
        <source>Trend - %1</source>
        <translation>趋势 - %1</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>Station Database...</source>
        <translation>站点数据库...</translation>
    </message>
    <message>
        <source>Live Readings</source>
        <translation>实时读数</translation>
    </message>
    <message>
        <source>Drag down-right to zoom, up-left to restore; right-drag to pan</source>
        <translation>向右下拖动放大，向左上拖动还原；右键拖动平移</translation>
    </message>
    <message>
        <source>The time shown: every reading, or the last hour or ten minutes up to the newest</source>
        <translation>显示的时间段：全部读数，或到最新读数为止的最近一小时或十分钟</translation>
    </message>
    <message>
        <source>Save the chart as a PNG, JPEG or PDF picture</source>
        <translation>将图表保存为PNG、JPEG或PDF图片</translation>
    </message>
    <message>
        <source>The reading nearest to the mouse</source>
        <translation>离鼠标最近的读数</translation>
    </message>
    <message>
        <source>Drag down and right to zoom, up and left to restore; drag with the right button to pan</source>
        <translation>向右下拖动放大，向左上拖动还原；按住右键拖动平移</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
</context>
<context>
    <name>velmora::WrittenFileLine</name>
    <message>
        <source>The file this window wrote last</source>
        <translation>此窗口最近写入的文件</translation>
    </message>
</context>
</TS>
