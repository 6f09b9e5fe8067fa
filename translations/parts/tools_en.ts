<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AutoReading</name>
    <message>
        <source>20 seconds</source>
        <translation>20 seconds</translation>
    </message>
    <message>
        <source>01 minute</source>
        <translation>01 minute</translation>
    </message>
    <message>
        <source>02 minutes</source>
        <translation>02 minutes</translation>
    </message>
    <message>
        <source>05 minutes</source>
        <translation>05 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation>20 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>01 hour</source>
        <translation>01 hour</translation>
    </message>
    <message>
        <source>Current Interval is %1 hours %2 minutes %3 seconds</source>
        <translation>Current Interval is %1 hours %2 minutes %3 seconds</translation>
    </message>
    <message>
        <source>Current AutoReading Mode is fixed time every day at %1,%2,%3,%4 o&apos;clock.</source>
        <translation>Current AutoReading Mode is fixed time every day at %1,%2,%3,%4 o&apos;clock.</translation>
    </message>
    <message>
        <source>Change AutoReading Mode?</source>
        <translation>Change AutoReading Mode?</translation>
    </message>
    <message>
        <source>Set OK</source>
        <translation>Set OK</translation>
    </message>
    <message>
        <source>Set Error</source>
        <translation>Set Error</translation>
    </message>
    <message>
        <source>Are you sure to delete data saved in Pendulum Readout</source>
        <translation>Are you sure to delete data saved in Pendulum Readout</translation>
    </message>
    <message>
        <source>Data Deleted</source>
        <translation>Data Deleted</translation>
    </message>
</context>
<context>
    <name>CalibrationExchange</name>
    <message>
        <source>X向标定参数下载完毕！</source>
        <translation>X calibration downloaded!</translation>
    </message>
    <message>
        <source>X向标定参数下载失败！</source>
        <translation>X calibration download failed!</translation>
    </message>
    <message>
        <source>Y向标定参数下载完毕！</source>
        <translation>Y calibration downloaded!</translation>
    </message>
    <message>
        <source>Y向标定参数下载失败！</source>
        <translation>Y calibration download failed!</translation>
    </message>
    <message>
        <source>Z1向标定参数下载完毕！</source>
        <translation>Z1 calibration downloaded!</translation>
    </message>
    <message>
        <source>Z1向标定参数下载失败！</source>
        <translation>Z1 calibration download failed!</translation>
    </message>
    <message>
        <source>Z2向标定参数下载完毕！</source>
        <translation>Z2 calibration downloaded!</translation>
    </message>
    <message>
        <source>Z2向标定参数下载失败！</source>
        <translation>Z2 calibration download failed!</translation>
    </message>
    <message>
        <source>The download replaces the %1-direction calibration of readout %2.<byte value="xd"/>
Download the calibration data?</source>
        <translation>The download replaces the %1-direction calibration of readout %2.<byte value="xd"/>
Download the calibration data?</translation>
    </message>
    <message>
        <source>CommError</source>
        <translation>CommError</translation>
    </message>
</context>
<context>
    <name>CalibrationFit</name>
    <message>
        <source>Nonlinear Error: %1, Max Error: %2</source>
        <translation>Nonlinear Error: %1, Max Error: %2</translation>
    </message>
    <message>
        <source>All Rule_Data values are equal, no line can be fitted!</source>
        <translation>All Rule_Data values are equal, no line can be fitted!</translation>
    </message>
    <message>
        <source>The fit gives no finite result, please check the data!</source>
        <translation>The fit gives no finite result, please check the data!</translation>
    </message>
</context>
<context>
    <name>CalibrationReport</name>
    <message>
        <source>VELMORA calibration report · %1</source>
        <translation>VELMORA calibration report · %1</translation>
    </message>
    <message>
        <source>Residuals against the dial-gauge reading</source>
        <translation>Residuals against the dial-gauge reading</translation>
    </message>
    <message>
        <source>Rule_Data (dial gauge, mm)</source>
        <translation>Rule_Data (dial gauge, mm)</translation>
    </message>
    <message>
        <source>Residual (mm)</source>
        <translation>Residual (mm)</translation>
    </message>
    <message>
        <source>Direction: %1    Address: %2    Date: %3</source>
        <translation>Direction: %1    Address: %2    Date: %3</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Table: %1</translation>
    </message>
    <message>
        <source>%1 against Rule_Data:  %2</source>
        <translation>%1 against Rule_Data:  %2</translation>
    </message>
    <message>
        <source>Technician: ____________________    Signature: ____________________</source>
        <translation>Technician: ____________________    Signature: ____________________</translation>
    </message>
    <message>
        <source>The picture could not be written.</source>
        <translation>The picture could not be written.</translation>
    </message>
    <message>
        <source>%1 calibration report</source>
        <translation>%1 calibration report</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>The PDF file could not be started.</translation>
    </message>
    <message>
        <source>The calibration report is not written: no font with Chinese characters is installed for &quot;%1&quot; (install one, such as fonts-wqy-microhei).</source>
        <translation>The calibration report is not written: no font with Chinese characters is installed for &quot;%1&quot; (install one, such as fonts-wqy-microhei).</translation>
    </message>
    <message>
        <source>Cannot write %1:<byte value="xd"/>
%2</source>
        <translation>Cannot write %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Calibration report saved: %1</source>
        <translation>Calibration report saved: %1</translation>
    </message>
</context>
<context>
    <name>CalibrationTable</name>
    <message>
        <source>X向标定</source>
        <translation>X Calibration</translation>
    </message>
    <message>
        <source>X_Direction</source>
        <translation>X_Direction</translation>
    </message>
    <message>
        <source>Y向标定</source>
        <translation>Y Calibration</translation>
    </message>
    <message>
        <source>Y_Direction</source>
        <translation>Y_Direction</translation>
    </message>
    <message>
        <source>Z向标定</source>
        <translation>Z Calibration</translation>
    </message>
    <message>
        <source>Z_Direction</source>
        <translation>Z_Direction</translation>
    </message>
    <message>
        <source>%1和%2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Rule_Data是千分表读数，手动输入；%1请点表格中小按钮进行测量！</source>
        <translation>Rule_Data is the dial gauge reading, typed in; %1: measure with the small button in the grid!</translation>
    </message>
    <message>
        <source>The calibration table %1 of an older version was copied from %2 to %3.</source>
        <translation>The calibration table %1 of an older version was copied from %2 to %3.</translation>
    </message>
    <message>
        <source>Row %1: its SN %2 is not a whole number.</source>
        <translation>Row %1: its SN %2 is not a whole number.</translation>
    </message>
    <message>
        <source>Row %1: its %2 cell holds binary data, not a number.</source>
        <translation>Row %1: its %2 cell holds binary data, not a number.</translation>
    </message>
    <message>
        <source>Row %1: %2 is not a number a cell holds.</source>
        <translation>Row %1: %2 is not a number a cell holds.</translation>
    </message>
    <message>
        <source>It is larger than %1, no calibration table.</source>
        <translation>It is larger than %1, no calibration table.</translation>
    </message>
    <message>
        <source>It is not a database.<byte value="xd"/>
%1</source>
        <translation>It is not a database.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The file is damaged (%1).</source>
        <translation>The file is damaged (%1).</translation>
    </message>
    <message>
        <source>It holds no Calibration table.</source>
        <translation>It holds no Calibration table.</translation>
    </message>
    <message>
        <source>Its Calibration is a %1, not a table.</source>
        <translation>Its Calibration is a %1, not a table.</translation>
    </message>
    <message>
        <source>Its Calibration table has the fields %1, not %2.</source>
        <translation>Its Calibration table has the fields %1, not %2.</translation>
    </message>
    <message>
        <source>Its Calibration table has %1 rows, more than %2.</source>
        <translation>Its Calibration table has %1 rows, more than %2.</translation>
    </message>
    <message>
        <source>It holds a trigger (%1), which an edit of the table would run.</source>
        <translation>It holds a trigger (%1), which an edit of the table would run.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Cannot load %1:<byte value="xd"/>
%2</source>
        <translation>Cannot load %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The working file %1 could not be replaced.</source>
        <translation>The working file %1 could not be replaced.</translation>
    </message>
    <message>
        <source>Cannot save %1:<byte value="xd"/>
It is the working file itself.</source>
        <translation>Cannot save %1:<byte value="xd"/>
It is the working file itself.</translation>
    </message>
    <message>
        <source>Cannot save %1:<byte value="xd"/>
%2</source>
        <translation>Cannot save %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The copy could not take the name %1.</source>
        <translation>The copy could not take the name %1.</translation>
    </message>
    <message>
        <source>Some Data is empty, Please check!</source>
        <translation>Some Data is empty, Please check!</translation>
    </message>
    <message>
        <source>Some Data is not a number, Please check!</source>
        <translation>Some Data is not a number, Please check!</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>the picture could not be written</source>
        <translation>the picture could not be written</translation>
    </message>
</context>
<context>
    <name>GrayPlot</name>
    <message>
        <source>GrayScale</source>
        <translation>GrayScale</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Grayscale Graph of CCD&apos;s Pixels (%1-direction)</source>
        <translation>Grayscale Graph of CCD&apos;s Pixels (%1-direction)</translation>
    </message>
    <message>
        <source>Pixel %1: %2 mm, gray %3</source>
        <translation>Pixel %1: %2 mm, gray %3</translation>
    </message>
    <message>
        <source>Reading grayscale data .... Please wait!</source>
        <translation>Reading grayscale data .... Please wait!</translation>
    </message>
</context>
<context>
    <name>GrayRead</name>
    <message>
        <source>Cancelled, %1 s to finish</source>
        <translation>Cancelled, %1 s to finish</translation>
    </message>
    <message>
        <source>The readout may still be sending its line for about %1 s</source>
        <translation>The readout may still be sending its line for about %1 s</translation>
    </message>
    <message>
        <source>Readout %1, %2 sensor, type %3
Read %4</source>
        <translation>Readout %1, %2 sensor, type %3
Read %4</translation>
    </message>
    <message>
        <source>Please input the sensor No!</source>
        <translation>Please input the sensor No!</translation>
    </message>
</context>
<context>
    <name>GraySave</name>
    <message>
        <source>Cannot save %1</source>
        <translation>Cannot save %1</translation>
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>%1 records have been received.</source>
        <translation>%1 records have been received.</translation>
    </message>
    <message>
        <source>the ring size is 0</source>
        <translation>the ring size is 0</translation>
    </message>
    <message>
        <source>the ring size is negative</source>
        <translation>the ring size is negative</translation>
    </message>
    <message>
        <source>the first counter is negative</source>
        <translation>the first counter is negative</translation>
    </message>
    <message>
        <source>the end counter is negative</source>
        <translation>the end counter is negative</translation>
    </message>
    <message>
        <source>Record counters received: ring size &quot;%1&quot;, first &quot;%2&quot;, end &quot;%3&quot; (refused: %4).</source>
        <translation>Record counters received: ring size &quot;%1&quot;, first &quot;%2&quot;, end &quot;%3&quot; (refused: %4).</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>Cannot create %1</translation>
    </message>
    <message>
        <source>%1 records have been received, Comm Error</source>
        <translation>%1 records have been received, Comm Error</translation>
    </message>
    <message>
        <source>The record in slot %1 has no valid date and time (&quot;%2&quot;).</source>
        <translation>The record in slot %1 has no valid date and time (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Total %1 records. %2 records have been received.</source>
        <translation>Total %1 records. %2 records have been received.</translation>
    </message>
    <message>
        <source>%1 Download cancelled.</source>
        <translation>%1 Download cancelled.</translation>
    </message>
    <message>
        <source>Download cancelled as the window closed: %1 of %2 records are kept in %3.</source>
        <translation>Download cancelled as the window closed: %1 of %2 records are kept in %3.</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <translation>%1:%2 left</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>VELMORA service report · Readout %1</source>
        <translation>VELMORA service report · Readout %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>VELMORA service report</source>
        <translation>VELMORA service report</translation>
    </message>
    <message>
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message>
        <source>Address %1, instrument type %2</source>
        <translation>Address %1, instrument type %2</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>VELMORA %1, %2 edition</source>
        <translation>VELMORA %1, %2 edition</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visit</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technician</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>At the start of the visit: %1 (read %2)</source>
        <translation>At the start of the visit: %1 (read %2)</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>At the start</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Failed: %1 of the settings could not be read</source>
        <translation>Failed: %1 of the settings could not be read</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Failed: the readout&apos;s clock could not be read: %1</source>
        <translation>Failed: the readout&apos;s clock could not be read: %1</translation>
    </message>
    <message>
        <source>The readout&apos;s time</source>
        <translation>The readout&apos;s time</translation>
    </message>
    <message>
        <source>This computer&apos;s time</source>
        <translation>This computer&apos;s time</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>(the readout&apos;s time is no date)</source>
        <translation>(the readout&apos;s time is no date)</translation>
    </message>
    <message>
        <source>Readings of the visit</source>
        <translation>Readings of the visit</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>From: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>No readings were taken during the visit.</source>
        <translation>No readings were taken during the visit.</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Failed readings</source>
        <translation>Failed readings</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Minimum (mm)</source>
        <translation>Minimum (mm)</translation>
    </message>
    <message>
        <source>Maximum (mm)</source>
        <translation>Maximum (mm)</translation>
    </message>
    <message>
        <source>Spread (mm)</source>
        <translation>Spread (mm)</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>The sensors&apos; lines were not read for this report.</source>
        <translation>The sensors&apos; lines were not read for this report.</translation>
    </message>
    <message>
        <source>%1 sensor: Failed: %2</source>
        <translation>%1 sensor: Failed: %2</translation>
    </message>
    <message>
        <source>the wire&apos;s shadow at pixel %1 (%2 mm)</source>
        <translation>the wire&apos;s shadow at pixel %1 (%2 mm)</translation>
    </message>
    <message>
        <source>no wire&apos;s shadow</source>
        <translation>no wire&apos;s shadow</translation>
    </message>
    <message>
        <source>%1 sensor: %2 pixels, peak %3 at pixel %4 (%5 mm), %6; read %7</source>
        <translation>%1 sensor: %2 pixels, peak %3 at pixel %4 (%5 mm), %6; read %7</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Service report of readout %1</source>
        <translation>Service report of readout %1</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>The PDF file could not be started.</translation>
    </message>
    <message>
        <source>Cannot write %1:<byte value="xd"/>
%2</source>
        <translation>Cannot write %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Service report saved: %1<byte value="xd"/>
These parts failed:<byte value="xd"/>
%2</source>
        <translation>Service report saved: %1<byte value="xd"/>
These parts failed:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Service report saved: %1</source>
        <translation>Service report saved: %1</translation>
    </message>
    <message>
        <source>Not read: the report was cancelled</source>
        <translation>Not read: the report was cancelled</translation>
    </message>
    <message>
        <source>Reading the %1 line (%2 of %3 characters)</source>
        <translation>Reading the %1 line (%2 of %3 characters)</translation>
    </message>
    <message>
        <source>Readings: %1</source>
        <translation>Readings: %1</translation>
    </message>
    <message>
        <source>%1 sensor: %2</source>
        <translation>%1 sensor: %2</translation>
    </message>
    <message>
        <source>Reading the settings</source>
        <translation>Reading the settings</translation>
    </message>
    <message>
        <source>Taking %1 readings</source>
        <translation>Taking %1 readings</translation>
    </message>
    <message>
        <source>Taken for the report</source>
        <translation>Taken for the report</translation>
    </message>
    <message>
        <source>Every reading failed</source>
        <translation>Every reading failed</translation>
    </message>
    <message>
        <source>Reading the %1 line</source>
        <translation>Reading the %1 line</translation>
    </message>
</context>
<context>
    <name>velmora::Celebration1</name>
    <message>
        <source>标定</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>下载标定数据</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>计算非线性容差</source>
        <translation>Nonlinearity</translation>
    </message>
    <message>
        <source>加载标定数据</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>保存标定数据</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>生成标定报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Write the calibration points to the readout</source>
        <translation>Write the calibration points to the readout</translation>
    </message>
    <message>
        <source>Work out the nonlinearity from the points</source>
        <translation>Work out the nonlinearity from the points</translation>
    </message>
    <message>
        <source>Load calibration points from a file</source>
        <translation>Load calibration points from a file</translation>
    </message>
    <message>
        <source>Save the calibration points to a file</source>
        <translation>Save the calibration points to a file</translation>
    </message>
    <message>
        <source>Write the calibration report</source>
        <translation>Write the calibration report</translation>
    </message>
    <message>
        <source>Calibration points; a measured cell&apos;s button reads it</source>
        <translation>Calibration points; a measured cell&apos;s button reads it</translation>
    </message>
</context>
<context>
    <name>velmora::GrayScaleChart</name>
    <message>
        <source>Gray Scale Graph</source>
        <translation>Gray Scale Graph</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Save Graph</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Save the chart as a picture</translation>
    </message>
    <message>
        <source>Save the gray values to a file</source>
        <translation>Save the gray values to a file</translation>
    </message>
    <message>
        <source>Stop reading the pixels</source>
        <translation>Stop reading the pixels</translation>
    </message>
    <message>
        <source>Gray value of each pixel; the mouse zooms, restores and pans</source>
        <translation>Gray value of each pixel; the mouse zooms, restores and pans</translation>
    </message>
    <message>
        <source>    After pressing the left button,the chart extends if the mouse goes right downwards and turn original if the mouse goes left upwards!
<byte value="xd"/>    After pressing the right button, the chart may move where the mouse goes!</source>
        <translation>    After pressing the left button,the chart extends if the mouse goes right downwards and turn original if the mouse goes left upwards!
<byte value="xd"/>    After pressing the right button, the chart may move where the mouse goes!</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Read cancelled</translation>
    </message>
    <message>
        <source>The readout is finishing the line it was sending</source>
        <translation>The readout is finishing the line it was sending</translation>
    </message>
    <message>
        <source>%1 of %2, %3 s left</source>
        <translation>%1 of %2, %3 s left</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceReportWindow</name>
    <message>
        <source>Service Report</source>
        <translation>Service Report</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technician</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Settings at the start</source>
        <translation>Settings at the start</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Log File...</source>
        <translation>Log File...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Write Report...</source>
        <translation>Write Report...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>(none: the settings now only)</source>
        <translation>(none: the settings now only)</translation>
    </message>
    <message>
        <source>Read the sensors&apos; lines (about 40 s each)</source>
        <translation>Read the sensors&apos; lines (about 40 s each)</translation>
    </message>
    <message>
        <source>Who made the visit, as the report names them</source>
        <translation>Who made the visit, as the report names them</translation>
    </message>
    <message>
        <source>Where the readout is, as the report names it</source>
        <translation>Where the readout is, as the report names it</translation>
    </message>
    <message>
        <source>The settings file saved when the visit began</source>
        <translation>The settings file saved when the visit began</translation>
    </message>
    <message>
        <source>Choose the settings file saved when the visit began</source>
        <translation>Choose the settings file saved when the visit began</translation>
    </message>
    <message>
        <source>The readings the report shows</source>
        <translation>The readings the report shows</translation>
    </message>
    <message>
        <source>Show the readings of a log file instead of this session&apos;s</source>
        <translation>Show the readings of a log file instead of this session&apos;s</translation>
    </message>
    <message>
        <source>Notes printed at the end of the report</source>
        <translation>Notes printed at the end of the report</translation>
    </message>
    <message>
        <source>Put each sensor&apos;s pixel line into the report</source>
        <translation>Put each sensor&apos;s pixel line into the report</translation>
    </message>
    <message>
        <source>What the report is doing</source>
        <translation>What the report is doing</translation>
    </message>
    <message>
        <source>Read the readout and write the report as a PDF file</source>
        <translation>Read the readout and write the report as a PDF file</translation>
    </message>
    <message>
        <source>Stop reading; the parts not read are marked</source>
        <translation>Stop reading; the parts not read are marked</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>%1 (%2 readings)</source>
        <translation>%1 (%2 readings)</translation>
    </message>
    <message>
        <source>This session&apos;s live readings (%1)</source>
        <translation>This session&apos;s live readings (%1)</translation>
    </message>
    <message>
        <source>This session&apos;s live readings</source>
        <translation>This session&apos;s live readings</translation>
    </message>
</context>
<context>
    <name>velmora::SetAuto</name>
    <message>
        <source>Set AutoReading</source>
        <translation>Set AutoReading</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Set Auto_Reading Mode</source>
        <translation>Set Auto_Reading Mode</translation>
    </message>
    <message>
        <source>Delete Data from Readout</source>
        <translation>Delete Data from Readout</translation>
    </message>
    <message>
        <source>Get Auto_Reading Data</source>
        <translation>Get Auto_Reading Data</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>How often the readout stores a reading by itself</source>
        <translation>How often the readout stores a reading by itself</translation>
    </message>
    <message>
        <source>Write the chosen interval to the readout</source>
        <translation>Write the chosen interval to the readout</translation>
    </message>
    <message>
        <source>Delete the readings the readout has stored</source>
        <translation>Delete the readings the readout has stored</translation>
    </message>
    <message>
        <source>Read the stored readings and save them to a file</source>
        <translation>Read the stored readings and save them to a file</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Stop the download</translation>
    </message>
</context>
<context>
    <name>velmora::TrendPlot</name>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>zoomed</source>
        <translation>zoomed</translation>
    </message>
    <message>
        <source>Readout %1, type %2, %3 to %4 (%5)</source>
        <translation>Readout %1, type %2, %3 to %4 (%5)</translation>
    </message>
    <message>
        <source>  Readout %1</source>
        <translation>  Readout %1</translation>
    </message>
    <message>
        <source>  failed</source>
        <translation>  failed</translation>
    </message>
    <message>
        <source>  missed</source>
        <translation>  missed</translation>
    </message>
</context>
</TS>
