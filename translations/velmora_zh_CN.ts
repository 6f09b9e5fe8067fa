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
    <name>AutoReading</name>
    <message>
        <source>20 seconds</source>
        <translation>20 秒</translation>
    </message>
    <message>
        <source>01 minute</source>
        <translation>01 分钟</translation>
    </message>
    <message>
        <source>02 minutes</source>
        <translation>02 分钟</translation>
    </message>
    <message>
        <source>05 minutes</source>
        <translation>05 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation>20 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>01 hour</source>
        <translation>01 小时</translation>
    </message>
    <message>
        <source>Current Interval is %1 hours %2 minutes %3 seconds</source>
        <translation>当前间隔为 %1 小时 %2 分 %3 秒</translation>
    </message>
    <message>
        <source>Current AutoReading Mode is fixed time every day at %1,%2,%3,%4 o&apos;clock.</source>
        <translation>当前自动读数方式为每天定时 %1,%2,%3,%4 点。</translation>
    </message>
    <message>
        <source>Change AutoReading Mode?</source>
        <translation>更改自动读数方式？</translation>
    </message>
    <message>
        <source>Set OK</source>
        <translation>设置成功</translation>
    </message>
    <message>
        <source>Set Error</source>
        <translation>设置失败</translation>
    </message>
    <message>
        <source>Are you sure to delete data saved in Pendulum Readout</source>
        <translation>确定删除垂线读数仪中保存的数据吗</translation>
    </message>
    <message>
        <source>Data Deleted</source>
        <translation>数据已删除</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>X向标定参数下载完毕！</source>
        <translation>X向标定参数下载完毕！</translation>
    </message>
    <message>
        <source>X向标定参数下载失败！</source>
        <translation>X向标定参数下载失败！</translation>
    </message>
    <message>
        <source>Y向标定参数下载完毕！</source>
        <translation>Y向标定参数下载完毕！</translation>
    </message>
    <message>
        <source>Y向标定参数下载失败！</source>
        <translation>Y向标定参数下载失败！</translation>
    </message>
    <message>
        <source>Z1向标定参数下载完毕！</source>
        <translation>Z1向标定参数下载完毕！</translation>
    </message>
    <message>
        <source>Z1向标定参数下载失败！</source>
        <translation>Z1向标定参数下载失败！</translation>
    </message>
    <message>
        <source>Z2向标定参数下载完毕！</source>
        <translation>Z2向标定参数下载完毕！</translation>
    </message>
    <message>
        <source>Z2向标定参数下载失败！</source>
        <translation>Z2向标定参数下载失败！</translation>
    </message>
    <message>
        <source>The download replaces the %1-direction calibration of readout %2.<byte value="xd"/>
Download the calibration data?</source>
        <translation>下载将替换读数仪 %2 的 %1 向标定。<byte value="xd"/>
下载标定数据吗？</translation>
    </message>
    <message>
        <source>CommError</source>
        <translation>通信错误</translation>
    </message>
</context>
<context>
    <name>CalibrationFit</name>
    <message>
        <source>Nonlinear Error: %1, Max Error: %2</source>
        <translation>非线性误差：%1，最大误差：%2</translation>
    </message>
    <message>
        <source>All Rule_Data values are equal, no line can be fitted!</source>
        <translation>Rule_Data 各值相同，无法拟合直线！</translation>
    </message>
    <message>
        <source>The fit gives no finite result, please check the data!</source>
        <translation>拟合结果不是有限值，请检查数据！</translation>
    </message>
</context>
<context>
    <name>CalibrationReport</name>
    <message>
        <source>VELMORA calibration report · %1</source>
        <translation>VELMORA 标定报告 · %1</translation>
    </message>
    <message>
        <source>Residuals against the dial-gauge reading</source>
        <translation>残差与千分表读数</translation>
    </message>
    <message>
        <source>Rule_Data (dial gauge, mm)</source>
        <translation>Rule_Data（千分表，mm）</translation>
    </message>
    <message>
        <source>Residual (mm)</source>
        <translation>残差（mm）</translation>
    </message>
    <message>
        <source>Direction: %1    Address: %2    Date: %3</source>
        <translation>方向：%1    地址：%2    日期：%3</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>表：%1</translation>
    </message>
    <message>
        <source>%1 against Rule_Data:  %2</source>
        <translation>%1 对 Rule_Data：  %2</translation>
    </message>
    <message>
        <source>Technician: ____________________    Signature: ____________________</source>
        <translation>技术员：____________________    签字：____________________</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>无法写入图片。</translation>
    </message>
    <message>
        <source>%1 calibration report</source>
        <translation>%1 向标定报告</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>无法开始写 PDF 文件。</translation>
    </message>
    <message>
        <source>The calibration report is not written: no font with Chinese characters is installed for &quot;%1&quot; (install one, such as fonts-wqy-microhei).</source>
        <translation>未写标定报告：没有安装可显示“%1”的中文字体（请安装一种，如 fonts-wqy-microhei）。</translation>
    </message>
    <message>
        <source>Cannot write %1:<byte value="xd"/>
%2</source>
        <translation>无法写入 %1：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Calibration report saved: %1</source>
        <translation>标定报告已保存：%1</translation>
    </message>
</context>
<context>
    <name>CalibrationTable</name>
    <message>
        <source>X向标定</source>
        <translation>X向标定</translation>
    </message>
    <message>
        <source>X_Direction</source>
        <translation>X向</translation>
    </message>
    <message>
        <source>Y向标定</source>
        <translation>Y向标定</translation>
    </message>
    <message>
        <source>Y_Direction</source>
        <translation>Y向</translation>
    </message>
    <message>
        <source>Z向标定</source>
        <translation>Z向标定</translation>
    </message>
    <message>
        <source>Z_Direction</source>
        <translation>Z向</translation>
    </message>
    <message>
        <source>%1和%2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>Rule_Data是千分表读数，手动输入；%1请点表格中小按钮进行测量！</source>
        <translation>Rule_Data是千分表读数，手动输入；%1请点表格中小按钮进行测量！</translation>
    </message>
    <message>
        <source>The calibration table %1 of an older version was copied from %2 to %3.</source>
        <translation>旧版本的标定表 %1 已从 %2 复制到 %3。</translation>
    </message>
    <message>
        <source>Row %1: its SN %2 is not a whole number.</source>
        <translation>第 %1 行：SN %2 不是整数。</translation>
    </message>
    <message>
        <source>Row %1: its %2 cell holds binary data, not a number.</source>
        <translation>第 %1 行：%2 单元格是二进制数据，不是数字。</translation>
    </message>
    <message>
        <source>Row %1: %2 is not a number a cell holds.</source>
        <translation>第 %1 行：%2 不是单元格可存的数字。</translation>
    </message>
    <message>
        <source>It is larger than %1, no calibration table.</source>
        <translation>文件大于 %1，不是标定表。</translation>
    </message>
    <message>
        <source>It is not a database.<byte value="xd"/>
%1</source>
        <translation>不是数据库。<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The file is damaged (%1).</source>
        <translation>文件已损坏（%1）。</translation>
    </message>
    <message>
        <source>It holds no Calibration table.</source>
        <translation>文件中没有 Calibration 表。</translation>
    </message>
    <message>
        <source>Its Calibration is a %1, not a table.</source>
        <translation>其中的 Calibration 是 %1，不是表。</translation>
    </message>
    <message>
        <source>Its Calibration table has the fields %1, not %2.</source>
        <translation>其 Calibration 表的字段为 %1，而不是 %2。</translation>
    </message>
    <message>
        <source>Its Calibration table has %1 rows, more than %2.</source>
        <translation>其 Calibration 表有 %1 行，多于 %2 行。</translation>
    </message>
    <message>
        <source>It holds a trigger (%1), which an edit of the table would run.</source>
        <translation>文件含有触发器（%1），编辑表时会运行它。</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Cannot load %1:<byte value="xd"/>
%2</source>
        <translation>无法加载 %1：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The working file %1 could not be replaced.</source>
        <translation>无法替换工作文件 %1。</translation>
    </message>
    <message>
        <source>Cannot save %1:<byte value="xd"/>
It is the working file itself.</source>
        <translation>无法保存 %1：<byte value="xd"/>
它就是工作文件本身。</translation>
    </message>
    <message>
        <source>Cannot save %1:<byte value="xd"/>
%2</source>
        <translation>无法保存 %1：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The copy could not take the name %1.</source>
        <translation>副本无法改名为 %1。</translation>
    </message>
    <message>
        <source>Some Data is empty, Please check!</source>
        <translation>有数据为空，请检查！</translation>
    </message>
    <message>
        <source>Some Data is not a number, Please check!</source>
        <translation>有数据不是数字，请检查！</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>the picture could not be written</source>
        <translation>无法写入图片</translation>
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
    <name>GrayPlot</name>
    <message>
        <source>GrayScale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Grayscale Graph of CCD&apos;s Pixels (%1-direction)</source>
        <translation>CCD 像素灰度图（%1 向）</translation>
    </message>
    <message>
        <source>Pixel %1: %2 mm, gray %3</source>
        <translation>像素 %1：%2 mm，灰度 %3</translation>
    </message>
    <message>
        <source>Reading grayscale data .... Please wait!</source>
        <translation>正在读取灰度数据 .... 请稍候！</translation>
    </message>
</context>
<context>
    <name>GrayRead</name>
    <message>
        <source>Cancelled, %1 s to finish</source>
        <translation>已取消，%1 秒后结束</translation>
    </message>
    <message>
        <source>The readout may still be sending its line for about %1 s</source>
        <translation>读数仪可能还要约 %1 秒才能发完数据行</translation>
    </message>
    <message>
        <source>Readout %1, %2 sensor, type %3
Read %4</source>
        <translation>读数仪 %1，%2 传感器，类型 %3
读取于 %4</translation>
    </message>
    <message>
        <source>Please input the sensor No!</source>
        <translation>请输入传感器编号！</translation>
    </message>
</context>
<context>
    <name>GraySave</name>
    <message>
        <source>Cannot save %1</source>
        <translation>无法保存 %1</translation>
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
    <name>RecordDownload</name>
    <message>
        <source>%1 records have been received.</source>
        <translation>已接收 %1 条记录。</translation>
    </message>
    <message>
        <source>the ring size is 0</source>
        <translation>环形存储大小为 0</translation>
    </message>
    <message>
        <source>the ring size is negative</source>
        <translation>环形存储大小为负</translation>
    </message>
    <message>
        <source>the first counter is negative</source>
        <translation>起始计数为负</translation>
    </message>
    <message>
        <source>the end counter is negative</source>
        <translation>结束计数为负</translation>
    </message>
    <message>
        <source>Record counters received: ring size &quot;%1&quot;, first &quot;%2&quot;, end &quot;%3&quot; (refused: %4).</source>
        <translation>收到的记录计数：环形大小“%1”，起始“%2”，结束“%3”（拒绝：%4）。</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>%1 records have been received, Comm Error</source>
        <translation>已接收 %1 条记录，通信错误</translation>
    </message>
    <message>
        <source>The record in slot %1 has no valid date and time (&quot;%2&quot;).</source>
        <translation>位置 %1 的记录没有有效的日期和时间（“%2”）。</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Total %1 records. %2 records have been received.</source>
        <translation>共 %1 条记录，已接收 %2 条。</translation>
    </message>
    <message>
        <source>%1 Download cancelled.</source>
        <translation>%1下载已取消。</translation>
    </message>
    <message>
        <source>Download cancelled as the window closed: %1 of %2 records are kept in %3.</source>
        <translation>窗口关闭，下载已取消：%2 条记录中的 %1 条保存在 %3。</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <translation>剩 %1:%2</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>无数据</translation>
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
    <name>ServiceReport</name>
    <message>
        <source>VELMORA service report · Readout %1</source>
        <translation>VELMORA 维护报告 · 读数仪 %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>VELMORA service report</source>
        <translation>VELMORA 维护报告</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>读数仪</translation>
    </message>
    <message>
        <source>Address %1, instrument type %2</source>
        <translation>地址 %1，仪器类型 %2</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>VELMORA %1, %2 edition</source>
        <translation>VELMORA %1，%2 版</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>巡检</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>At the start of the visit: %1 (read %2)</source>
        <translation>巡检开始时：%1（读取于 %2）</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>开始时</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Failed: %1 of the settings could not be read</source>
        <translation>失败：有 %1 项设置未能读取</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Failed: the readout&apos;s clock could not be read: %1</source>
        <translation>失败：未能读取读数仪的时钟：%1</translation>
    </message>
    <message>
        <source>The readout&apos;s time</source>
        <translation>读数仪时间</translation>
    </message>
    <message>
        <source>This computer&apos;s time</source>
        <translation>本机时间</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>(the readout&apos;s time is no date)</source>
        <translation>（读数仪时间不是有效日期）</translation>
    </message>
    <message>
        <source>Readings of the visit</source>
        <translation>巡检期间的读数</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>来源：%1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>No readings were taken during the visit.</source>
        <translation>巡检期间没有读数。</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>First</source>
        <translation>首次</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>末次</translation>
    </message>
    <message>
        <source>Failed readings</source>
        <translation>失败的读数</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Minimum (mm)</source>
        <translation>最小值（mm）</translation>
    </message>
    <message>
        <source>Maximum (mm)</source>
        <translation>最大值（mm）</translation>
    </message>
    <message>
        <source>Spread (mm)</source>
        <translation>变幅（mm）</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>The sensors&apos; lines were not read for this report.</source>
        <translation>本报告未读取传感器数据行。</translation>
    </message>
    <message>
        <source>%1 sensor: Failed: %2</source>
        <translation>%1 传感器：失败：%2</translation>
    </message>
    <message>
        <source>the wire&apos;s shadow at pixel %1 (%2 mm)</source>
        <translation>垂线阴影位于像素 %1（%2 mm）</translation>
    </message>
    <message>
        <source>no wire&apos;s shadow</source>
        <translation>无垂线阴影</translation>
    </message>
    <message>
        <source>%1 sensor: %2 pixels, peak %3 at pixel %4 (%5 mm), %6; read %7</source>
        <translation>%1 传感器：%2 个像素，峰值 %3 位于像素 %4（%5 mm），%6；读取于 %7</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Service report of readout %1</source>
        <translation>读数仪 %1 的维护报告</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>无法开始写 PDF 文件。</translation>
    </message>
    <message>
        <source>Cannot write %1:<byte value="xd"/>
%2</source>
        <translation>无法写入 %1：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Service report saved: %1<byte value="xd"/>
These parts failed:<byte value="xd"/>
%2</source>
        <translation>维护报告已保存：%1<byte value="xd"/>
以下部分失败：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Service report saved: %1</source>
        <translation>维护报告已保存：%1</translation>
    </message>
    <message>
        <source>Not read: the report was cancelled</source>
        <translation>未读取：报告已取消</translation>
    </message>
    <message>
        <source>Reading the %1 line (%2 of %3 characters)</source>
        <translation>正在读取 %1 数据行（%2/%3 个字符）</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>读数：%1</translation>
    </message>
    <message>
        <source>%1 sensor: %2</source>
        <translation>%1 传感器：%2</translation>
    </message>
    <message>
        <source>Reading the settings</source>
        <translation>正在读取设置</translation>
    </message>
    <message>
        <source>Taking %1 readings</source>
        <translation>正在读取 %1 个读数</translation>
    </message>
    <message>
        <source>Taken for the report</source>
        <translation>为报告读取</translation>
    </message>
    <message>
        <source>Every reading failed</source>
        <translation>所有读数均失败</translation>
    </message>
    <message>
        <source>Reading the %1 line</source>
        <translation>正在读取 %1 数据行</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Address %1 is already used by another readout. The address was not changed.</source>
        <translation>地址 %1 已被另一台读数仪占用，地址未更改。</translation>
    </message>
    <message>
        <source>Old Address Input Error</source>
        <translation>原地址输入错误</translation>
    </message>
    <message>
        <source>New Address Input Error</source>
        <translation>新地址输入错误</translation>
    </message>
    <message>
        <source>New Address is same as Old Address, It does not need to set.</source>
        <translation>新地址与原地址相同，无需设置。</translation>
    </message>
    <message>
        <source>New Address Setting Successfully</source>
        <translation>新地址设置成功</translation>
    </message>
    <message>
        <source>New Address Setting Failed</source>
        <translation>新地址设置失败</translation>
    </message>
    <message>
        <source>%1 s behind this computer</source>
        <translation>比本机慢 %1 秒</translation>
    </message>
    <message>
        <source>%1 s ahead of this computer</source>
        <translation>比本机快 %1 秒</translation>
    </message>
    <message>
        <source>in step with this computer</source>
        <translation>与本机同步</translation>
    </message>
    <message>
        <source>Current time is %1.</source>
        <translation>当前时间为 %1。</translation>
    </message>
    <message>
        <source>Are you sure to change Pendulum&apos;s RTC time same as PC&apos;time?</source>
        <translation>确定将垂线仪的时钟设为电脑时间吗？</translation>
    </message>
    <message>
        <source>Set OK</source>
        <translation>设置成功</translation>
    </message>
    <message>
        <source>Set Error</source>
        <translation>设置错误</translation>
    </message>
    <message>
        <source>not read after the set</source>
        <translation>设置后未能读取</translation>
    </message>
    <message>
        <source>X and Y has swaped!</source>
        <translation>X、Y 已互换！</translation>
    </message>
    <message>
        <source>X and Y isn&apos;t swaped!</source>
        <translation>X、Y 未互换！</translation>
    </message>
    <message>
        <source>X direction invert function opened!</source>
        <translation>X向反向功能已打开！</translation>
    </message>
    <message>
        <source>X direction invert function closed!</source>
        <translation>X向反向功能已关闭！</translation>
    </message>
    <message>
        <source>Y direction invert function opened!</source>
        <translation>Y向反向功能已打开！</translation>
    </message>
    <message>
        <source>Y direction invert function closed!</source>
        <translation>Y向反向功能已关闭！</translation>
    </message>
    <message>
        <source>Z direction invert function opened!</source>
        <translation>Z向反向功能已打开！</translation>
    </message>
    <message>
        <source>Z direction invert function closed!</source>
        <translation>Z向反向功能已关闭！</translation>
    </message>
    <message>
        <source>The reference of X-Direction is %1!</source>
        <translation>X向基准为 %1！</translation>
    </message>
    <message>
        <source>The offset of Y-Direction is %1!</source>
        <translation>Y向偏移量为 %1！</translation>
    </message>
    <message>
        <source>The offset of Z-Direction is %1!</source>
        <translation>Z向偏移量为 %1！</translation>
    </message>
    <message>
        <source>Use Reference to Correct!</source>
        <translation>使用基准修正！</translation>
    </message>
    <message>
        <source>Not Use Reference to Correct!</source>
        <translation>不使用基准修正！</translation>
    </message>
    <message>
        <source>Offset Input Error</source>
        <translation>偏移量输入错误</translation>
    </message>
    <message>
        <source>The current value without reference is %1!</source>
        <translation>不含基准的当前值为 %1！</translation>
    </message>
    <message>
        <source>The real value without corrention is %1!</source>
        <translation>未修正的实际值为 %1！</translation>
    </message>
    <message>
        <source>Set OK!The current value is %1, the Internal Offset Value is %2.</source>
        <translation>设置成功！当前值为 %1，内部偏移量为 %2。</translation>
    </message>
    <message>
        <source>Reference Input Error</source>
        <translation>基准输入错误</translation>
    </message>
    <message>
        <source>Y-Direction stitching location is %1</source>
        <translation>Y向拼接位置为 %1</translation>
    </message>
    <message>
        <source>Location input error, pls input 4 numbers</source>
        <translation>位置输入错误，请输入4位数字</translation>
    </message>
    <message>
        <source>SetOK!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>Diameter and permitted Error is set as %1mm, %2mm</source>
        <translation>直径和允许误差设为 %1mm、%2mm</translation>
    </message>
    <message>
        <source>Diameter Input Error</source>
        <translation>直径输入错误</translation>
    </message>
    <message>
        <source>Permitted Error Input Error</source>
        <translation>允许误差输入错误</translation>
    </message>
    <message>
        <source>Diameter Parameters Setted OK</source>
        <translation>直径参数设置成功</translation>
    </message>
    <message>
        <source>Auto Self Calibration Function is turned ON.</source>
        <translation>自动自校准功能已打开。</translation>
    </message>
    <message>
        <source>Auto Self Calibration Function is turned OFF.</source>
        <translation>自动自校准功能已关闭。</translation>
    </message>
</context>
<context>
    <name>SnapshotMessages</name>
    <message>
        <source>Diameter(mm)</source>
        <translation>直径(mm)</translation>
    </message>
    <message>
        <source>Permitted Error (mm)</source>
        <translation>允许误差(mm)</translation>
    </message>
    <message>
        <source>Self Calibration</source>
        <translation>自校准</translation>
    </message>
    <message>
        <source>Reference Feature</source>
        <translation>基准功能</translation>
    </message>
    <message>
        <source>X-Direction offset</source>
        <translation>X向偏移量</translation>
    </message>
    <message>
        <source>Y-Direction offset</source>
        <translation>Y向偏移量</translation>
    </message>
    <message>
        <source>Z-Direction offset</source>
        <translation>Z向偏移量</translation>
    </message>
    <message>
        <source>X-Direction value without reference</source>
        <translation>X向不含基准的值</translation>
    </message>
    <message>
        <source>Y-Direction value without correction</source>
        <translation>Y向未修正的值</translation>
    </message>
    <message>
        <source>Z-Direction value without correction</source>
        <translation>Z向未修正的值</translation>
    </message>
    <message>
        <source>X Direction invert</source>
        <translation>X向反向</translation>
    </message>
    <message>
        <source>Y Direction invert</source>
        <translation>Y向反向</translation>
    </message>
    <message>
        <source>Z Direction invert</source>
        <translation>Z向反向</translation>
    </message>
    <message>
        <source>Swap X and Y</source>
        <translation>X、Y 互换</translation>
    </message>
    <message>
        <source>Auto_Reading Mode</source>
        <translation>自动读数模式</translation>
    </message>
    <message>
        <source>Y-Direction stitching location</source>
        <translation>Y向拼接位置</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The reply holds no state of the list</source>
        <translation>回复中没有列表所列的状态</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>(not read: %1)</source>
        <translation>(未读取：%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Instrument type: %1 | %2</source>
        <translation>仪器类型: %1 | %2</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>not on both</source>
        <translation>仅一方有</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>不比较</translation>
    </message>
    <message>
        <source>%1: %2 | %3</source>
        <translation>%1: %2 | %3</translation>
    </message>
    <message>
        <source>its times are not ISO 8601 text and its difference no whole number</source>
        <translation>其时间不是 ISO 8601 文本，或其差值不是整数</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>没有值</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; would be refused (%2)</source>
        <translation>值&quot;%1&quot;会被拒绝(%2)</translation>
    </message>
    <message>
        <source>the value is no number of millimetres</source>
        <translation>值不是毫米数</translation>
    </message>
    <message>
        <source>the value is not true or false</source>
        <translation>值不是 true 或 false</translation>
    </message>
    <message>
        <source>its offset and current value are not text and its difference no number</source>
        <translation>其偏移量和当前值不是文本，或其差值不是数字</translation>
    </message>
    <message>
        <source>its mode and code are no automatic-reading setting (a mode of two digits, a code of eight)</source>
        <translation>其模式和代码不是自动读数设置(模式两位，代码八位)</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot;: %2</source>
        <translation>条目&quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>An entry has no name</source>
        <translation>有条目没有名称</translation>
    </message>
    <message>
        <source>no such setting</source>
        <translation>没有此设置</translation>
    </message>
    <message>
        <source>instrument type %1 has no such setting</source>
        <translation>仪器类型 %1 没有此设置</translation>
    </message>
    <message>
        <source>the reply is not escaped text</source>
        <translation>回复不是转义文本</translation>
    </message>
    <message>
        <source>&quot;failed&quot; is not true or false</source>
        <translation>&quot;failed&quot; 不是 true 或 false</translation>
    </message>
    <message>
        <source>Not a settings file: %1 at character %2</source>
        <translation>不是设置文件：%1，位于第 %2 个字符</translation>
    </message>
    <message>
        <source>Not a settings file: the key &quot;%1&quot; is given twice in one object, at character %2</source>
        <translation>不是设置文件：键&quot;%1&quot;在同一对象中出现两次，位于第 %2 个字符</translation>
    </message>
    <message>
        <source>Not a settings file: it holds no JSON object</source>
        <translation>不是设置文件：其中没有 JSON 对象</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Entry &quot;formatVersion&quot;: format version %1 is unknown; this tool reads versions 1 to %2</source>
        <translation>条目&quot;formatVersion&quot;：格式版本 %1 未知；本工具读取版本 1 至 %2</translation>
    </message>
    <message>
        <source>Entry &quot;instrumentType&quot;: not an instrument type of this tool (1 to 4)</source>
        <translation>条目&quot;instrumentType&quot;：不是本工具的仪器类型(1 至 4)</translation>
    </message>
    <message>
        <source>Entry &quot;address&quot;: not an address from 1 to 249</source>
        <translation>条目&quot;address&quot;：不是 1 至 249 的地址</translation>
    </message>
    <message>
        <source>Entry &quot;readAt&quot;: not ISO 8601 text</source>
        <translation>条目&quot;readAt&quot;：不是 ISO 8601 文本</translation>
    </message>
    <message>
        <source>Entry &quot;settings&quot;: not a list of settings</source>
        <translation>条目&quot;settings&quot;：不是设置列表</translation>
    </message>
    <message>
        <source>Entry &quot;settings&quot;: an item is not an object</source>
        <translation>条目&quot;settings&quot;：有一项不是对象</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>出现两次</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>the list holds &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>列表只有&quot;%1&quot;和&quot;%2&quot;</translation>
    </message>
    <message>
        <source>not a description of an automatic-reading setting</source>
        <translation>不是自动读数设置的描述</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>the %1 edition does not show it</source>
        <translation>%1 版不显示此项</translation>
    </message>
    <message>
        <source>the file does not hold it</source>
        <translation>文件中没有此项</translation>
    </message>
    <message>
        <source>it was not read when the file was saved</source>
        <translation>保存文件时未能读取</translation>
    </message>
    <message>
        <source>the interval list has no such entry</source>
        <translation>间隔列表中没有此项</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1: skipped, %2</source>
        <extracomment>Starts with &quot;%1:&quot;: a skipped setting is found by its caption and colon.</extracomment>
        <translation>%1: 已跳过，%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file was saved from address %1; it is written to the readout at address %2.</source>
        <translation>文件保存自地址 %1；将写入地址 %2 的读数仪。</translation>
    </message>
    <message>
        <source>The file is of instrument type %1; it is written to instrument type %2.</source>
        <translation>文件的仪器类型为 %1；将写入仪器类型 %2。</translation>
    </message>
    <message>
        <source>The readout could not be read (%1: %2); nothing was written.</source>
        <translation>无法读取读数仪(%1: %2)；未写入任何内容。</translation>
    </message>
    <message>
        <source>%1: not written; offered: %2</source>
        <translation>%1: 未写入；可选：%2</translation>
    </message>
    <message>
        <source>Nothing to write: the readout&apos;s settings agree with the file.</source>
        <translation>无需写入：读数仪的设置与文件一致。</translation>
    </message>
    <message>
        <source>To write: %1</source>
        <translation>待写入：%1</translation>
    </message>
    <message>
        <source>Write %1 setting(s) to the readout at address %2?</source>
        <translation>将 %1 项设置写入地址 %2 的读数仪吗？</translation>
    </message>
    <message>
        <source>%1: not written (%2)</source>
        <translation>%1: 未写入(%2)</translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation>已写入：%1。</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>未写入：%1。</translation>
    </message>
    <message>
        <source>%1: written (%2)</source>
        <translation>%1: 已写入(%2)</translation>
    </message>
    <message>
        <source>Compared again: the readout agrees with the file.</source>
        <translation>再次比较：读数仪与文件一致。</translation>
    </message>
    <message>
        <source>Compared again, still differing:</source>
        <translation>再次比较，仍有差异：</translation>
    </message>
    <message>
        <source>set the clock to this computer&apos;s time</source>
        <translation>将时钟设为本机时间</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1: not read (%2)</source>
        <translation>%1: 未读取(%2)</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>设置已保存到 %1</translation>
    </message>
    <message>
        <source>Settings saved to %1; %2 setting(s) could not be read.</source>
        <translation>设置已保存到 %1；%2 项设置未能读取。</translation>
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
    <name>velmora::Celebration1</name>
    <message>
        <source>标定</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>下载标定数据</source>
        <translation>下载标定数据</translation>
    </message>
    <message>
        <source>计算非线性容差</source>
        <translation>计算非线性容差</translation>
    </message>
    <message>
        <source>加载标定数据</source>
        <translation>加载标定数据</translation>
    </message>
    <message>
        <source>保存标定数据</source>
        <translation>保存标定数据</translation>
    </message>
    <message>
        <source>生成标定报告</source>
        <translation>生成标定报告</translation>
    </message>
    <message>
        <source>Write the calibration points to the readout</source>
        <translation>将标定点写入读数仪</translation>
    </message>
    <message>
        <source>Work out the nonlinearity from the points</source>
        <translation>由标定点计算非线性</translation>
    </message>
    <message>
        <source>Load calibration points from a file</source>
        <translation>从文件加载标定点</translation>
    </message>
    <message>
        <source>Save the calibration points to a file</source>
        <translation>将标定点保存到文件</translation>
    </message>
    <message>
        <source>Write the calibration report</source>
        <translation>生成标定报告</translation>
    </message>
    <message>
        <source>Calibration points; a measured cell&apos;s button reads it</source>
        <translation>标定点；测量单元格的按钮读取其值</translation>
    </message>
</context>
<context>
    <name>velmora::CompareRestore</name>
    <message>
        <source>Compare and Restore Settings</source>
        <translation>比较与恢复设置</translation>
    </message>
    <message>
        <source>Settings File</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
    <message>
        <source>Value in File</source>
        <translation>文件中的值</translation>
    </message>
    <message>
        <source>Value in Readout Now</source>
        <translation>读数仪当前值</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>不同</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>The settings file compared and restored</source>
        <translation>用于比较和恢复的设置文件</translation>
    </message>
    <message>
        <source>Choose a settings file</source>
        <translation>选择设置文件</translation>
    </message>
    <message>
        <source>Each setting in the file beside the readout&apos;s</source>
        <translation>文件中的每项设置与读数仪的对照</translation>
    </message>
    <message>
        <source>Set the readout&apos;s clock to this computer&apos;s time on restore</source>
        <translation>恢复时将读数仪时钟设为本机时间</translation>
    </message>
    <message>
        <source>Read the readout&apos;s settings and compare them with the file</source>
        <translation>读取读数仪的设置并与文件比较</translation>
    </message>
    <message>
        <source>Write the file&apos;s settings to the readout</source>
        <translation>将文件中的设置写入读数仪</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>What the comparison or the restore found</source>
        <translation>比较或恢复的结果</translation>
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
        <translation>参考设置</translation>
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
        <translation>保存所有设置...</translation>
    </message>
    <message>
        <source>Compare and Restore Settings...</source>
        <translation>比较并恢复设置...</translation>
    </message>
    <message>
        <source>Service Report...</source>
        <translation>维护报告...</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Immediate Reading</source>
        <translation>立即读数</translation>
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
        <translation>X方向</translation>
    </message>
    <message>
        <source>Y Direction</source>
        <translation>Y方向</translation>
    </message>
    <message>
        <source>Z Direction</source>
        <translation>Z方向</translation>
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
    <name>velmora::Form2</name>
    <message>
        <source>Change Address</source>
        <translation>更改地址</translation>
    </message>
    <message>
        <source>Original Address</source>
        <translation>原地址</translation>
    </message>
    <message>
        <source>New Address(1-249)</source>
        <translation>新地址(1-249)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Present address of the readout, 1 to 249</source>
        <translation>读数仪的当前地址，1 至 249</translation>
    </message>
    <message>
        <source>New address for the readout, 1 to 249</source>
        <translation>读数仪的新地址，1 至 249</translation>
    </message>
    <message>
        <source>Give the readout at the original address the new one</source>
        <translation>将原地址的读数仪改为新地址</translation>
    </message>
    <message>
        <source>Close without changing the address</source>
        <translation>关闭，不更改地址</translation>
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
    <name>velmora::Form4</name>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>X Direction</source>
        <translation>X向</translation>
    </message>
    <message>
        <source>Y Direction</source>
        <translation>Y向</translation>
    </message>
    <message>
        <source>Swap X and Y</source>
        <translation>X、Y 互换</translation>
    </message>
    <message>
        <source>Z Direction</source>
        <translation>Z向</translation>
    </message>
    <message>
        <source>Whether the X direction is inverted</source>
        <translation>X向是否反向</translation>
    </message>
    <message>
        <source>Whether the Y direction is inverted</source>
        <translation>Y向是否反向</translation>
    </message>
    <message>
        <source>Whether the Z direction is inverted</source>
        <translation>Z向是否反向</translation>
    </message>
    <message>
        <source>Whether X and Y are swapped</source>
        <translation>X、Y 是否互换</translation>
    </message>
    <message>
        <source>Read whether the X direction is inverted</source>
        <translation>读取X向是否反向</translation>
    </message>
    <message>
        <source>Read whether the Y direction is inverted</source>
        <translation>读取Y向是否反向</translation>
    </message>
    <message>
        <source>Read whether the Z direction is inverted</source>
        <translation>读取Z向是否反向</translation>
    </message>
    <message>
        <source>Write the X direction&apos;s inversion</source>
        <translation>写入X向的反向设置</translation>
    </message>
    <message>
        <source>Write the Y direction&apos;s inversion</source>
        <translation>写入Y向的反向设置</translation>
    </message>
    <message>
        <source>Write the Z direction&apos;s inversion</source>
        <translation>写入Z向的反向设置</translation>
    </message>
    <message>
        <source>Read whether X and Y are swapped</source>
        <translation>读取X、Y 是否互换</translation>
    </message>
    <message>
        <source>Write whether X and Y are swapped</source>
        <translation>写入X、Y 是否互换</translation>
    </message>
</context>
<context>
    <name>velmora::Form51</name>
    <message>
        <source>Offset Setting</source>
        <translation>偏移量设置</translation>
    </message>
    <message>
        <source>Input the offset into the blank. The reading of readout will be the summation of the offset and the real place of wire.</source>
        <translation>在空白处输入偏移量。读数仪的读数将为偏移量与垂线实际位置之和。</translation>
    </message>
    <message>
        <source>Offset in mm, sign and up to 7 digits, of the X direction</source>
        <translation>X向偏移量(mm)，符号加最多7位数字</translation>
    </message>
    <message>
        <source>Read the X direction&apos;s stored offset</source>
        <translation>读取X向已存的偏移量</translation>
    </message>
    <message>
        <source>Write the box as the X direction&apos;s offset</source>
        <translation>将输入框的值写入为X向偏移量</translation>
    </message>
    <message>
        <source>Offset in mm, sign and up to 7 digits, of the Y direction</source>
        <translation>Y向偏移量(mm)，符号加最多7位数字</translation>
    </message>
    <message>
        <source>Read the Y direction&apos;s stored offset</source>
        <translation>读取Y向已存的偏移量</translation>
    </message>
    <message>
        <source>Write the box as the Y direction&apos;s offset</source>
        <translation>将输入框的值写入为Y向偏移量</translation>
    </message>
    <message>
        <source>Offset in mm, sign and up to 7 digits, of the Z direction</source>
        <translation>Z向偏移量(mm)，符号加最多7位数字</translation>
    </message>
    <message>
        <source>Read the Z direction&apos;s stored offset</source>
        <translation>读取Z向已存的偏移量</translation>
    </message>
    <message>
        <source>Write the box as the Z direction&apos;s offset</source>
        <translation>将输入框的值写入为Z向偏移量</translation>
    </message>
</context>
<context>
    <name>velmora::Form52</name>
    <message>
        <source>Reference Setting</source>
        <translation>基准设置</translation>
    </message>
    <message>
        <source>Input the reference into the blank. The reading of readout will be the input reference value.</source>
        <translation>在空白处输入基准值。读数仪的读数将为输入的基准值。</translation>
    </message>
    <message>
        <source>Reference in mm, sign and up to 7 digits, of the X direction</source>
        <translation>X向基准值(mm)，符号加最多7位数字</translation>
    </message>
    <message>
        <source>Read the X direction&apos;s offset and present reading</source>
        <translation>读取X向偏移量与当前读数</translation>
    </message>
    <message>
        <source>Make the X direction read the box&apos;s reference here</source>
        <translation>使X向在此处读数为输入框的基准值</translation>
    </message>
    <message>
        <source>Reference in mm, sign and up to 7 digits, of the Y direction</source>
        <translation>Y向基准值(mm)，符号加最多7位数字</translation>
    </message>
    <message>
        <source>Read the Y direction&apos;s offset and present reading</source>
        <translation>读取Y向偏移量与当前读数</translation>
    </message>
    <message>
        <source>Make the Y direction read the box&apos;s reference here</source>
        <translation>使Y向在此处读数为输入框的基准值</translation>
    </message>
    <message>
        <source>Reference in mm, sign and up to 7 digits, of the Z direction</source>
        <translation>Z向基准值(mm)，符号加最多7位数字</translation>
    </message>
    <message>
        <source>Read the Z direction&apos;s offset and present reading</source>
        <translation>读取Z向偏移量与当前读数</translation>
    </message>
    <message>
        <source>Make the Z direction read the box&apos;s reference here</source>
        <translation>使Z向在此处读数为输入框的基准值</translation>
    </message>
</context>
<context>
    <name>velmora::Form6</name>
    <message>
        <source>Y-Direction Stitching</source>
        <translation>Y向拼接</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Y-direction stitching location, 4 characters (no colon)</source>
        <translation>Y向拼接位置，4个字符(不含冒号)</translation>
    </message>
    <message>
        <source>Read the stitching location from the readout</source>
        <translation>从读数仪读取拼接位置</translation>
    </message>
    <message>
        <source>Write the stitching location to the readout</source>
        <translation>将拼接位置写入读数仪</translation>
    </message>
</context>
<context>
    <name>velmora::GrayScaleChart</name>
    <message>
        <source>Gray Scale Graph</source>
        <translation>灰度图</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>保存图形</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>将图表保存为图片</translation>
    </message>
    <message>
        <source>Save the gray values to a file</source>
        <translation>将灰度值保存到文件</translation>
    </message>
    <message>
        <source>Stop reading the pixels</source>
        <translation>停止读取像素</translation>
    </message>
    <message>
        <source>Gray value of each pixel; the mouse zooms, restores and pans</source>
        <translation>各像素的灰度值；鼠标可缩放、还原和平移</translation>
    </message>
    <message>
        <source>    After pressing the left button,the chart extends if the mouse goes right downwards and turn original if the mouse goes left upwards!
<byte value="xd"/>    After pressing the right button, the chart may move where the mouse goes!</source>
        <translation>    按住左键向右下拖动鼠标可放大图表，向左上拖动则还原！
<byte value="xd"/>    按住右键拖动鼠标可移动图表！</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>读取已取消</translation>
    </message>
    <message>
        <source>The readout is finishing the line it was sending</source>
        <translation>读数仪正在发完当前数据行</translation>
    </message>
    <message>
        <source>%1 of %2, %3 s left</source>
        <translation>%1/%2，剩 %3 秒</translation>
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
    <name>velmora::OffsetWindow</name>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Reference Feature</source>
        <translation>基准功能</translation>
    </message>
    <message>
        <source>X-Direction</source>
        <translation>X向</translation>
    </message>
    <message>
        <source>Y-Direction</source>
        <translation>Y向</translation>
    </message>
    <message>
        <source>Z-Direction</source>
        <translation>Z向</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Whether the readout corrects its readings by the offsets</source>
        <translation>读数仪是否按偏移量修正读数</translation>
    </message>
    <message>
        <source>Read whether the readout corrects by the offsets</source>
        <translation>读取读数仪是否按偏移量修正</translation>
    </message>
    <message>
        <source>Write whether the readout corrects by the offsets</source>
        <translation>写入读数仪是否按偏移量修正</translation>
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
    <name>velmora::ServiceReportWindow</name>
    <message>
        <source>Service Report</source>
        <translation>维护报告</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Settings at the start</source>
        <translation>开始时的设置</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Log File...</source>
        <translation>日志文件...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Write Report...</source>
        <translation>生成报告...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>(none: the settings now only)</source>
        <translation>（无：仅当前设置）</translation>
    </message>
    <message>
        <source>Read the sensors&apos; lines (about 40 s each)</source>
        <translation>读取传感器数据行（每个约 40 秒）</translation>
    </message>
    <message>
        <source>Who made the visit, as the report names them</source>
        <translation>巡检人员，报告中的署名</translation>
    </message>
    <message>
        <source>Where the readout is, as the report names it</source>
        <translation>读数仪所在地点，报告中的名称</translation>
    </message>
    <message>
        <source>The settings file saved when the visit began</source>
        <translation>巡检开始时保存的设置文件</translation>
    </message>
    <message>
        <source>Choose the settings file saved when the visit began</source>
        <translation>选择巡检开始时保存的设置文件</translation>
    </message>
    <message>
        <source>The readings the report shows</source>
        <translation>报告中显示的读数</translation>
    </message>
    <message>
        <source>Show the readings of a log file instead of this session&apos;s</source>
        <translation>显示日志文件中的读数，而不是本次会话的</translation>
    </message>
    <message>
        <source>Notes printed at the end of the report</source>
        <translation>打印在报告末尾的备注</translation>
    </message>
    <message>
        <source>Put each sensor&apos;s pixel line into the report</source>
        <translation>将各传感器的像素行放入报告</translation>
    </message>
    <message>
        <source>What the report is doing</source>
        <translation>报告当前的进度</translation>
    </message>
    <message>
        <source>Read the readout and write the report as a PDF file</source>
        <translation>读取读数仪并将报告写成 PDF 文件</translation>
    </message>
    <message>
        <source>Stop reading; the parts not read are marked</source>
        <translation>停止读取；未读的部分会标出</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>%1 (%2 readings)</source>
        <translation>%1（%2 个读数）</translation>
    </message>
    <message>
        <source>This session&apos;s live readings (%1)</source>
        <translation>本次会话的实时读数（%1）</translation>
    </message>
    <message>
        <source>This session&apos;s live readings</source>
        <translation>本次会话的实时读数</translation>
    </message>
</context>
<context>
    <name>velmora::SetAuto</name>
    <message>
        <source>Set AutoReading</source>
        <translation>设置自动读数</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Set Auto_Reading Mode</source>
        <translation>设置自动读数方式</translation>
    </message>
    <message>
        <source>Delete Data from Readout</source>
        <translation>删除读数仪中的数据</translation>
    </message>
    <message>
        <source>Get Auto_Reading Data</source>
        <translation>获取自动读数数据</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>How often the readout stores a reading by itself</source>
        <translation>读数仪自动存储读数的间隔</translation>
    </message>
    <message>
        <source>Write the chosen interval to the readout</source>
        <translation>将所选间隔写入读数仪</translation>
    </message>
    <message>
        <source>Delete the readings the readout has stored</source>
        <translation>删除读数仪已存储的读数</translation>
    </message>
    <message>
        <source>Read the stored readings and save them to a file</source>
        <translation>读取存储的读数并保存到文件</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>停止下载</translation>
    </message>
</context>
<context>
    <name>velmora::SetTime</name>
    <message>
        <source>Set Clock</source>
        <translation>设置时钟</translation>
    </message>
    <message>
        <source>Pendulum Addr:</source>
        <translation>垂线仪地址:</translation>
    </message>
    <message>
        <source>Readout&apos;s time:</source>
        <translation>读数仪时间:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Read the readout&apos;s clock, then set it to this computer&apos;s time</source>
        <translation>读取读数仪时钟，再设为本机时间</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
</context>
<context>
    <name>velmora::SetWire</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Set Wire and Calibration Parameter</source>
        <translation>设置垂线与标定参数</translation>
    </message>
    <message>
        <source>Pendulum Addr</source>
        <translation>垂线仪地址</translation>
    </message>
    <message>
        <source>Diameter(mm)</source>
        <translation>直径(mm)</translation>
    </message>
    <message>
        <source>Permitted Error (mm)</source>
        <translation>允许误差(mm)</translation>
    </message>
    <message>
        <source>Self Calibration</source>
        <translation>自校准</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Wire diameter in mm, 0 to 9.9</source>
        <translation>垂线直径(mm)，0 至 9.9</translation>
    </message>
    <message>
        <source>Permitted error in mm, 0 to 9.9</source>
        <translation>允许误差(mm)，0 至 9.9</translation>
    </message>
    <message>
        <source>Whether the readout calibrates itself automatically</source>
        <translation>读数仪是否自动自校准</translation>
    </message>
    <message>
        <source>Read the wire parameters from the readout into the boxes</source>
        <translation>从读数仪读取垂线参数到输入框</translation>
    </message>
    <message>
        <source>Write the diameter, permitted error and self calibration</source>
        <translation>写入直径、允许误差和自校准</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>关闭窗口</translation>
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
    <name>velmora::TrendPlot</name>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>zoomed</source>
        <translation>已缩放</translation>
    </message>
    <message>
        <source>Readout %1, type %2, %3 to %4 (%5)</source>
        <translation>读数仪 %1，类型 %2，%3 至 %4（%5）</translation>
    </message>
    <message>
        <source>  Readout %1</source>
        <translation>  读数仪 %1</translation>
    </message>
    <message>
        <source>  failed</source>
        <translation>  失败</translation>
    </message>
    <message>
        <source>  missed</source>
        <translation>  缺失</translation>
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
<context>
    <name>velmora::msgboxnew</name>
    <message>
        <source>Set Result</source>
        <translation>设置结果</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close the result</source>
        <translation>关闭结果</translation>
    </message>
</context>
</TS>
