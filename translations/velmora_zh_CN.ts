<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>velmora::Form1</name>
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
        <source>Help Contents</source>
        <translation>帮助内容</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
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
</context>
</TS>
