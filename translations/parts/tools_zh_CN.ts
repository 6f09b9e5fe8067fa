<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</TS>
