<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>velmora::Form1</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Change Address</source>
        <translation>Change Address</translation>
    </message>
    <message>
        <source>Parameter Setting</source>
        <translation>Parameter Setting</translation>
    </message>
    <message>
        <source>Offset Setting</source>
        <translation>Offset Setting</translation>
    </message>
    <message>
        <source>Reference Setting</source>
        <translation>Reference Setting</translation>
    </message>
    <message>
        <source>Clock Setting</source>
        <translation>Clock Setting</translation>
    </message>
    <message>
        <source>Reset Setting</source>
        <translation>Reset Setting</translation>
    </message>
    <message>
        <source>Save All Settings...</source>
        <translation>Save All Settings...</translation>
    </message>
    <message>
        <source>Compare and Restore Settings...</source>
        <translation>Compare and Restore Settings...</translation>
    </message>
    <message>
        <source>Service Report...</source>
        <translation>Service Report...</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Immediate Reading</source>
        <translation>Immediate Reading</translation>
    </message>
    <message>
        <source>Automatic Readings</source>
        <translation>Automatic Readings</translation>
    </message>
    <message>
        <source>X-GrayScale-Data</source>
        <translation>X-GrayScale-Data</translation>
    </message>
    <message>
        <source>Y-GrayScale-Data</source>
        <translation>Y-GrayScale-Data</translation>
    </message>
    <message>
        <source>Z1-GrayScale-Data</source>
        <translation>Z1-GrayScale-Data</translation>
    </message>
    <message>
        <source>Z2-GrayScale-Data</source>
        <translation>Z2-GrayScale-Data</translation>
    </message>
    <message>
        <source>Bus Traffic</source>
        <translation>Bus Traffic</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>X Direction</source>
        <translation>X Direction</translation>
    </message>
    <message>
        <source>Y Direction</source>
        <translation>Y Direction</translation>
    </message>
    <message>
        <source>Z Direction</source>
        <translation>Z Direction</translation>
    </message>
    <message>
        <source>Stitching Location</source>
        <translation>Stitching Location</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Original texts</source>
        <translation>Original texts</translation>
    </message>
</context>
</TS>
