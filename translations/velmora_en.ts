<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Address</name>
    <message>
        <source>Address Error</source>
        <translation>Address Error</translation>
    </message>
</context>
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
    <name>Database</name>
    <message>
        <source>Unknown database error</source>
        <translation>Unknown database error</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>File already exists: %1</translation>
    </message>
    <message>
        <source>No database file: %1</source>
        <translation>No database file: %1</translation>
    </message>
    <message>
        <source>Database not open</source>
        <translation>Database not open</translation>
    </message>
    <message>
        <source>Table %1 has no fields</source>
        <translation>Table %1 has no fields</translation>
    </message>
    <message>
        <source>Not a 16-bit whole number: %1</source>
        <translation>Not a 16-bit whole number: %1</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Not a number: %1</translation>
    </message>
    <message>
        <source>Not a date and time: %1</source>
        <translation>Not a date and time: %1</translation>
    </message>
    <message>
        <source>No table %1</source>
        <translation>No table %1</translation>
    </message>
    <message>
        <source>Too many values for table %1</source>
        <translation>Too many values for table %1</translation>
    </message>
    <message>
        <source>No field %1</source>
        <translation>No field %1</translation>
    </message>
    <message>
        <source>Record set row %1 cannot be written back</source>
        <translation>Record set row %1 cannot be written back</translation>
    </message>
    <message>
        <source>No field at position %1</source>
        <translation>No field at position %1</translation>
    </message>
    <message>
        <source>Row %1 was not changed</source>
        <translation>Row %1 was not changed</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>the reply fits instrument type %1: check the Instrument Type</source>
        <translation>the reply fits instrument type %1: check the Instrument Type</translation>
    </message>
    <message>
        <source>Set OK!</source>
        <translation>Set OK!</translation>
    </message>
    <message>
        <source>Set Failed!</source>
        <translation>Set Failed!</translation>
    </message>
    <message>
        <source>Comm Error</source>
        <translation>Comm Error</translation>
    </message>
</context>
<context>
    <name>FileQuestion</name>
    <message>
        <source>Database file(*.mdb)</source>
        <translation>Database file(*.mdb)</translation>
    </message>
    <message>
        <source>CSV file(*.csv)</source>
        <translation>CSV file(*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Wrote %1</translation>
    </message>
    <message>
        <source>JPEG picture(*.jpg)</source>
        <translation>JPEG picture(*.jpg)</translation>
    </message>
    <message>
        <source>PNG picture(*.png)</source>
        <translation>PNG picture(*.png)</translation>
    </message>
    <message>
        <source>PDF file(*.pdf)</source>
        <translation>PDF file(*.pdf)</translation>
    </message>
    <message>
        <source>Settings file(*.json)</source>
        <translation>Settings file(*.json)</translation>
    </message>
    <message>
        <source>All files(*)</source>
        <translation>All files(*)</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>PDF document(*.pdf)</translation>
    </message>
    <message>
        <source>Text file(*.txt)</source>
        <translation>Text file(*.txt)</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>Cannot replace %1</source>
        <translation>Cannot replace %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>File already exists, overwrite this file?</source>
        <translation>File already exists, overwrite this file?</translation>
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
    <name>GrayScaleCatalogue</name>
    <message>
        <source>灰度数据位数不准确！</source>
        <translation>Wrong gray data length!</translation>
    </message>
    <message>
        <source>The GrayScale data is error!</source>
        <translation>The GrayScale data is error!</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>readme.txt not found</source>
        <translation>readme.txt not found</translation>
    </message>
</context>
<context>
    <name>Instrument</name>
    <message>
        <source>Invert and Swap</source>
        <translation>Invert and Swap</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
</context>
<context>
    <name>LineFile</name>
    <message>
        <source>The file is not open</source>
        <translation>The file is not open</translation>
    </message>
    <message>
        <source>The line could not be written whole</source>
        <translation>The line could not be written whole</translation>
    </message>
    <message>
        <source>%1; the file ends in a part of a line</source>
        <translation>%1; the file ends in a part of a line</translation>
    </message>
</context>
<context>
    <name>LineNote</name>
    <message>
        <source>The converter echoes what it sends</source>
        <translation>The converter echoes what it sends</translation>
    </message>
    <message>
        <source>The line was disturbed while sending: a character came back different.</source>
        <translation>The line was disturbed while sending: a character came back different.</translation>
    </message>
    <message>
        <source>No echo came back: the converter does not echo; turn off &apos;The converter echoes what it sends&apos;</source>
        <translation>No echo came back: the converter does not echo; turn off &apos;The converter echoes what it sends&apos;</translation>
    </message>
    <message>
        <source>The converter echoes what is sent: turn on &apos;The converter echoes what it sends&apos;.</source>
        <translation>The converter echoes what is sent: turn on &apos;The converter echoes what it sends&apos;.</translation>
    </message>
</context>
<context>
    <name>LiveReadings</name>
    <message>
        <source>The port was lost: </source>
        <translation>The port was lost: </translation>
    </message>
    <message>
        <source>The port was lost: the readings wait for it to come back</source>
        <translation>The port was lost: the readings wait for it to come back</translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>CommPort not Opened</source>
        <translation>CommPort not Opened</translation>
    </message>
    <message>
        <source>The Commport is error,please change!</source>
        <translation>The Commport is error,please change!</translation>
    </message>
</context>
<context>
    <name>ReadingLog</name>
    <message>
        <source>It is not a readings log (its first line is not &quot;%1&quot;); it is left as it is.</source>
        <translation>It is not a readings log (its first line is not &quot;%1&quot;); it is left as it is.</translation>
    </message>
    <message>
        <source>Log stopped: cannot write %1: %2</source>
        <translation>Log stopped: cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a log of readings (its first line is not &quot;%2&quot;)</source>
        <translation>%1 is not a log of readings (its first line is not &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1, line %2: not a reading of the log</source>
        <translation>%1, line %2: not a reading of the log</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>ReadingPass</name>
    <message>
        <source>%1 readouts do not fit in one ten-second pass: at most %2 of type %3 can be read in turn</source>
        <translation>%1 readouts do not fit in one ten-second pass: at most %2 of type %3 can be read in turn</translation>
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
    <name>RegularFile</name>
    <message>
        <source>It does not exist.</source>
        <translation>It does not exist.</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file.</source>
        <translation>It is a folder, not a regular file.</translation>
    </message>
    <message>
        <source>It is a device, not a regular file.</source>
        <translation>It is a device, not a regular file.</translation>
    </message>
    <message>
        <source>It is a FIFO (a named pipe), not a regular file.</source>
        <translation>It is a FIFO (a named pipe), not a regular file.</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file.</source>
        <translation>It is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>The name ends in a separator: it names a folder, not a file.</source>
        <translation>The name ends in a separator: it names a folder, not a file.</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>It is larger than %1.</source>
        <translation>It is larger than %1.</translation>
    </message>
</context>
<context>
    <name>ResetSettings</name>
    <message>
        <source>Please open the com port and search CCD first!</source>
        <translation>Please open the com port and search CCD first!</translation>
    </message>
    <message>
        <source>Do you want to reset all settings (set diameter as 1.5mm, set permitted error as 0.3mm, turn off the offset, turn off the reference, turn off the invert, turn off the swap, set clock the same as computer&apos;s time, set interval as 1 hour) and delete all data of pendulum cann&apos;t be recover?</source>
        <translation>Do you want to reset all settings (set diameter as 1.5mm, set permitted error as 0.3mm, turn off the offset, turn off the reference, turn off the invert, turn off the swap, set clock the same as computer&apos;s time, set interval as 1 hour) and delete all data of pendulum cann&apos;t be recover?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Reset Failed!</source>
        <translation>Reset Failed!</translation>
    </message>
    <message>
        <source>Reset OK!</source>
        <translation>Reset OK!</translation>
    </message>
</context>
<context>
    <name>SensorSearch</name>
    <message>
        <source>Searching, please wait......</source>
        <translation>Searching, please wait......</translation>
    </message>
    <message>
        <source>No Sensors(or MCU) Found</source>
        <translation>No Sensors(or MCU) Found</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>The port is in use by another program</source>
        <translation>The port is in use by another program</translation>
    </message>
    <message>
        <source>%1 (the user must be in the &apos;dialout&apos; group to open serial ports)</source>
        <translation>%1 (the user must be in the &apos;dialout&apos; group to open serial ports)</translation>
    </message>
    <message>
        <source>No such port</source>
        <translation>No such port</translation>
    </message>
    <message>
        <source>The port was disconnected or closed by the other side</source>
        <translation>The port was disconnected or closed by the other side</translation>
    </message>
    <message>
        <source>The port stopped working</source>
        <translation>The port stopped working</translation>
    </message>
    <message>
        <source>No port chosen</source>
        <translation>No port chosen</translation>
    </message>
    <message>
        <source>The port did not take the bytes to send</source>
        <translation>The port did not take the bytes to send</translation>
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
    <name>SettingsMessages</name>
    <message>
        <source>Address %1 is already used by another readout. The address was not changed.</source>
        <translation>Address %1 is already used by another readout. The address was not changed.</translation>
    </message>
    <message>
        <source>Old Address Input Error</source>
        <translation>Old Address Input Error</translation>
    </message>
    <message>
        <source>New Address Input Error</source>
        <translation>New Address Input Error</translation>
    </message>
    <message>
        <source>New Address is same as Old Address, It does not need to set.</source>
        <translation>New Address is same as Old Address, It does not need to set.</translation>
    </message>
    <message>
        <source>New Address Setting Successfully</source>
        <translation>New Address Setting Successfully</translation>
    </message>
    <message>
        <source>New Address Setting Failed</source>
        <translation>New Address Setting Failed</translation>
    </message>
    <message>
        <source>%1 s behind this computer</source>
        <translation>%1 s behind this computer</translation>
    </message>
    <message>
        <source>%1 s ahead of this computer</source>
        <translation>%1 s ahead of this computer</translation>
    </message>
    <message>
        <source>in step with this computer</source>
        <translation>in step with this computer</translation>
    </message>
    <message>
        <source>Current time is %1.</source>
        <translation>Current time is %1.</translation>
    </message>
    <message>
        <source>Are you sure to change Pendulum&apos;s RTC time same as PC&apos;time?</source>
        <translation>Are you sure to change Pendulum&apos;s RTC time same as PC&apos;time?</translation>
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
        <source>not read after the set</source>
        <translation>not read after the set</translation>
    </message>
    <message>
        <source>X and Y has swaped!</source>
        <translation>X and Y has swaped!</translation>
    </message>
    <message>
        <source>X and Y isn&apos;t swaped!</source>
        <translation>X and Y isn&apos;t swaped!</translation>
    </message>
    <message>
        <source>X direction invert function opened!</source>
        <translation>X direction invert function opened!</translation>
    </message>
    <message>
        <source>X direction invert function closed!</source>
        <translation>X direction invert function closed!</translation>
    </message>
    <message>
        <source>Y direction invert function opened!</source>
        <translation>Y direction invert function opened!</translation>
    </message>
    <message>
        <source>Y direction invert function closed!</source>
        <translation>Y direction invert function closed!</translation>
    </message>
    <message>
        <source>Z direction invert function opened!</source>
        <translation>Z direction invert function opened!</translation>
    </message>
    <message>
        <source>Z direction invert function closed!</source>
        <translation>Z direction invert function closed!</translation>
    </message>
    <message>
        <source>The reference of X-Direction is %1!</source>
        <translation>The reference of X-Direction is %1!</translation>
    </message>
    <message>
        <source>The offset of Y-Direction is %1!</source>
        <translation>The offset of Y-Direction is %1!</translation>
    </message>
    <message>
        <source>The offset of Z-Direction is %1!</source>
        <translation>The offset of Z-Direction is %1!</translation>
    </message>
    <message>
        <source>Use Reference to Correct!</source>
        <translation>Use Reference to Correct!</translation>
    </message>
    <message>
        <source>Not Use Reference to Correct!</source>
        <translation>Not Use Reference to Correct!</translation>
    </message>
    <message>
        <source>Offset Input Error</source>
        <translation>Offset Input Error</translation>
    </message>
    <message>
        <source>The current value without reference is %1!</source>
        <translation>The current value without reference is %1!</translation>
    </message>
    <message>
        <source>The real value without corrention is %1!</source>
        <translation>The real value without corrention is %1!</translation>
    </message>
    <message>
        <source>Set OK!The current value is %1, the Internal Offset Value is %2.</source>
        <translation>Set OK!The current value is %1, the Internal Offset Value is %2.</translation>
    </message>
    <message>
        <source>Reference Input Error</source>
        <translation>Reference Input Error</translation>
    </message>
    <message>
        <source>Y-Direction stitching location is %1</source>
        <translation>Y-Direction stitching location is %1</translation>
    </message>
    <message>
        <source>Location input error, pls input 4 numbers</source>
        <translation>Location input error, pls input 4 numbers</translation>
    </message>
    <message>
        <source>SetOK!</source>
        <translation>SetOK!</translation>
    </message>
    <message>
        <source>Diameter and permitted Error is set as %1mm, %2mm</source>
        <translation>Diameter and permitted Error is set as %1mm, %2mm</translation>
    </message>
    <message>
        <source>Diameter Input Error</source>
        <translation>Diameter Input Error</translation>
    </message>
    <message>
        <source>Permitted Error Input Error</source>
        <translation>Permitted Error Input Error</translation>
    </message>
    <message>
        <source>Diameter Parameters Setted OK</source>
        <translation>Diameter Parameters Setted OK</translation>
    </message>
    <message>
        <source>Auto Self Calibration Function is turned ON.</source>
        <translation>Auto Self Calibration Function is turned ON.</translation>
    </message>
    <message>
        <source>Auto Self Calibration Function is turned OFF.</source>
        <translation>Auto Self Calibration Function is turned OFF.</translation>
    </message>
</context>
<context>
    <name>SnapshotMessages</name>
    <message>
        <source>Diameter(mm)</source>
        <translation>Diameter(mm)</translation>
    </message>
    <message>
        <source>Permitted Error (mm)</source>
        <translation>Permitted Error (mm)</translation>
    </message>
    <message>
        <source>Self Calibration</source>
        <translation>Self Calibration</translation>
    </message>
    <message>
        <source>Reference Feature</source>
        <translation>Reference Feature</translation>
    </message>
    <message>
        <source>X-Direction offset</source>
        <translation>X-Direction offset</translation>
    </message>
    <message>
        <source>Y-Direction offset</source>
        <translation>Y-Direction offset</translation>
    </message>
    <message>
        <source>Z-Direction offset</source>
        <translation>Z-Direction offset</translation>
    </message>
    <message>
        <source>X-Direction value without reference</source>
        <translation>X-Direction value without reference</translation>
    </message>
    <message>
        <source>Y-Direction value without correction</source>
        <translation>Y-Direction value without correction</translation>
    </message>
    <message>
        <source>Z-Direction value without correction</source>
        <translation>Z-Direction value without correction</translation>
    </message>
    <message>
        <source>X Direction invert</source>
        <translation>X Direction invert</translation>
    </message>
    <message>
        <source>Y Direction invert</source>
        <translation>Y Direction invert</translation>
    </message>
    <message>
        <source>Z Direction invert</source>
        <translation>Z Direction invert</translation>
    </message>
    <message>
        <source>Swap X and Y</source>
        <translation>Swap X and Y</translation>
    </message>
    <message>
        <source>Auto_Reading Mode</source>
        <translation>Auto_Reading Mode</translation>
    </message>
    <message>
        <source>Y-Direction stitching location</source>
        <translation>Y-Direction stitching location</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The reply holds no state of the list</source>
        <translation>The reply holds no state of the list</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>(not read: %1)</source>
        <translation>(not read: %1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Instrument type: %1 | %2</source>
        <translation>Instrument type: %1 | %2</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>not on both</source>
        <translation>not on both</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>not compared</translation>
    </message>
    <message>
        <source>%1: %2 | %3</source>
        <translation>%1: %2 | %3</translation>
    </message>
    <message>
        <source>its times are not ISO 8601 text and its difference no whole number</source>
        <translation>its times are not ISO 8601 text and its difference no whole number</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; would be refused (%2)</source>
        <translation>the value &quot;%1&quot; would be refused (%2)</translation>
    </message>
    <message>
        <source>the value is no number of millimetres</source>
        <translation>the value is no number of millimetres</translation>
    </message>
    <message>
        <source>the value is not true or false</source>
        <translation>the value is not true or false</translation>
    </message>
    <message>
        <source>its offset and current value are not text and its difference no number</source>
        <translation>its offset and current value are not text and its difference no number</translation>
    </message>
    <message>
        <source>its mode and code are no automatic-reading setting (a mode of two digits, a code of eight)</source>
        <translation>its mode and code are no automatic-reading setting (a mode of two digits, a code of eight)</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot;: %2</source>
        <translation>Entry &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>An entry has no name</source>
        <translation>An entry has no name</translation>
    </message>
    <message>
        <source>no such setting</source>
        <translation>no such setting</translation>
    </message>
    <message>
        <source>instrument type %1 has no such setting</source>
        <translation>instrument type %1 has no such setting</translation>
    </message>
    <message>
        <source>the reply is not escaped text</source>
        <translation>the reply is not escaped text</translation>
    </message>
    <message>
        <source>&quot;failed&quot; is not true or false</source>
        <translation>&quot;failed&quot; is not true or false</translation>
    </message>
    <message>
        <source>Not a settings file: %1 at character %2</source>
        <translation>Not a settings file: %1 at character %2</translation>
    </message>
    <message>
        <source>Not a settings file: the key &quot;%1&quot; is given twice in one object, at character %2</source>
        <translation>Not a settings file: the key &quot;%1&quot; is given twice in one object, at character %2</translation>
    </message>
    <message>
        <source>Not a settings file: it holds no JSON object</source>
        <translation>Not a settings file: it holds no JSON object</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Entry &quot;formatVersion&quot;: format version %1 is unknown; this tool reads versions 1 to %2</source>
        <translation>Entry &quot;formatVersion&quot;: format version %1 is unknown; this tool reads versions 1 to %2</translation>
    </message>
    <message>
        <source>Entry &quot;instrumentType&quot;: not an instrument type of this tool (1 to 4)</source>
        <translation>Entry &quot;instrumentType&quot;: not an instrument type of this tool (1 to 4)</translation>
    </message>
    <message>
        <source>Entry &quot;address&quot;: not an address from 1 to 249</source>
        <translation>Entry &quot;address&quot;: not an address from 1 to 249</translation>
    </message>
    <message>
        <source>Entry &quot;readAt&quot;: not ISO 8601 text</source>
        <translation>Entry &quot;readAt&quot;: not ISO 8601 text</translation>
    </message>
    <message>
        <source>Entry &quot;settings&quot;: not a list of settings</source>
        <translation>Entry &quot;settings&quot;: not a list of settings</translation>
    </message>
    <message>
        <source>Entry &quot;settings&quot;: an item is not an object</source>
        <translation>Entry &quot;settings&quot;: an item is not an object</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>given twice</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>the list holds &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>the list holds &quot;%1&quot; and &quot;%2&quot;</translation>
    </message>
    <message>
        <source>not a description of an automatic-reading setting</source>
        <translation>not a description of an automatic-reading setting</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>the %1 edition does not show it</source>
        <translation>the %1 edition does not show it</translation>
    </message>
    <message>
        <source>the file does not hold it</source>
        <translation>the file does not hold it</translation>
    </message>
    <message>
        <source>it was not read when the file was saved</source>
        <translation>it was not read when the file was saved</translation>
    </message>
    <message>
        <source>the interval list has no such entry</source>
        <translation>the interval list has no such entry</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>%1: skipped, %2</source>
        <extracomment>Starts with &quot;%1:&quot;: a skipped setting is found by its caption and colon.</extracomment>
        <translation>%1: skipped, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file was saved from address %1; it is written to the readout at address %2.</source>
        <translation>The file was saved from address %1; it is written to the readout at address %2.</translation>
    </message>
    <message>
        <source>The file is of instrument type %1; it is written to instrument type %2.</source>
        <translation>The file is of instrument type %1; it is written to instrument type %2.</translation>
    </message>
    <message>
        <source>The readout could not be read (%1: %2); nothing was written.</source>
        <translation>The readout could not be read (%1: %2); nothing was written.</translation>
    </message>
    <message>
        <source>%1: not written; offered: %2</source>
        <translation>%1: not written; offered: %2</translation>
    </message>
    <message>
        <source>Nothing to write: the readout&apos;s settings agree with the file.</source>
        <translation>Nothing to write: the readout&apos;s settings agree with the file.</translation>
    </message>
    <message>
        <source>To write: %1</source>
        <translation>To write: %1</translation>
    </message>
    <message>
        <source>Write %1 setting(s) to the readout at address %2?</source>
        <translation>Write %1 setting(s) to the readout at address %2?</translation>
    </message>
    <message>
        <source>%1: not written (%2)</source>
        <translation>%1: not written (%2)</translation>
    </message>
    <message>
        <source>Written: %1.</source>
        <translation>Written: %1.</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <translation>Not written: %1.</translation>
    </message>
    <message>
        <source>%1: written (%2)</source>
        <translation>%1: written (%2)</translation>
    </message>
    <message>
        <source>Compared again: the readout agrees with the file.</source>
        <translation>Compared again: the readout agrees with the file.</translation>
    </message>
    <message>
        <source>Compared again, still differing:</source>
        <translation>Compared again, still differing:</translation>
    </message>
    <message>
        <source>set the clock to this computer&apos;s time</source>
        <translation>set the clock to this computer&apos;s time</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1: not read (%2)</source>
        <translation>%1: not read (%2)</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Settings saved to %1</translation>
    </message>
    <message>
        <source>Settings saved to %1; %2 setting(s) could not be read.</source>
        <translation>Settings saved to %1; %2 setting(s) could not be read.</translation>
    </message>
</context>
<context>
    <name>StationTrend</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (libqt6sql6-psql)</source>
        <translation>Qt&apos;s PostgreSQL driver is not installed (libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>%1 is no station database file</source>
        <translation>%1 is no station database file</translation>
    </message>
    <message>
        <source>%1 holds no collector readings</source>
        <translation>%1 holds no collector readings</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Readout address, %1 to %2</source>
        <translation>Readout address, %1 to %2</translation>
    </message>
</context>
<context>
    <name>TrafficLine</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>sent</translation>
    </message>
    <message>
        <source>received</source>
        <translation>received</translation>
    </message>
    <message>
        <source>discarded</source>
        <translation>discarded</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>all</source>
        <translation>all</translation>
    </message>
</context>
<context>
    <name>TrafficVerdict</name>
    <message>
        <source>echo as expected</source>
        <translation>echo as expected</translation>
    </message>
    <message>
        <source>complete: %1 characters</source>
        <translation>complete: %1 characters</translation>
    </message>
    <message>
        <source>wrong echo at character %1</source>
        <translation>wrong echo at character %1</translation>
    </message>
    <message>
        <source>short reply: %1 of %2 characters</source>
        <translation>short reply: %1 of %2 characters</translation>
    </message>
    <message>
        <source>short reply: %1 characters</source>
        <translation>short reply: %1 characters</translation>
    </message>
    <message>
        <source>long reply: %1 of %2 characters</source>
        <translation>long reply: %1 of %2 characters</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>no reply</translation>
    </message>
    <message>
        <source>no answer: address free</source>
        <translation>no answer: address free</translation>
    </message>
    <message>
        <source>refused input</source>
        <translation>refused input</translation>
    </message>
    <message>
        <source>not a value reply</source>
        <translation>not a value reply</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>no echo came back: the converter does not echo</source>
        <translation>no echo came back: the converter does not echo</translation>
    </message>
    <message>
        <source>line disturbed: a character of the echo came back different</source>
        <translation>line disturbed: a character of the echo came back different</translation>
    </message>
    <message>
        <source>port lost</source>
        <translation>port lost</translation>
    </message>
    <message>
        <source>timed out after %1 ms</source>
        <translation>timed out after %1 ms</translation>
    </message>
    <message>
        <source>continues</source>
        <translation>continues</translation>
    </message>
    <message>
        <source>discarded before a frame</source>
        <translation>discarded before a frame</translation>
    </message>
    <message>
        <source>opened %1 %2</source>
        <translation>opened %1 %2</translation>
    </message>
    <message>
        <source>lost: %1</source>
        <translation>lost: %1</translation>
    </message>
</context>
<context>
    <name>TrendData</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>Last hour</translation>
    </message>
    <message>
        <source>Last 10 minutes</source>
        <translation>Last 10 minutes</translation>
    </message>
    <message>
        <source>Readout %1 from %2: the address changed from %3, the trend started afresh</source>
        <translation>Readout %1 from %2: the address changed from %3, the trend started afresh</translation>
    </message>
</context>
<context>
    <name>velmora::BusTrafficWindow</name>
    <message>
        <source>Bus Traffic</source>
        <translation>Bus Traffic</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>all</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Failures only</source>
        <translation>Failures only</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Show only the lines of this readout address (1 to 249); empty shows all</source>
        <translation>Show only the lines of this readout address (1 to 249); empty shows all</translation>
    </message>
    <message>
        <source>Show only the lines whose verdict is a failure</source>
        <translation>Show only the lines whose verdict is a failure</translation>
    </message>
    <message>
        <source>Hold the table still; the lines go on being kept</source>
        <translation>Hold the table still; the lines go on being kept</translation>
    </message>
    <message>
        <source>Remove every line kept so far</source>
        <translation>Remove every line kept so far</translation>
    </message>
    <message>
        <source>Copy the selected lines, or every line shown when none is selected</source>
        <translation>Copy the selected lines, or every line shown when none is selected</translation>
    </message>
    <message>
        <source>Save every line kept, as CSV or as text</source>
        <translation>Save every line kept, as CSV or as text</translation>
    </message>
    <message>
        <source>Every frame sent and reply received, newest at the bottom</source>
        <translation>Every frame sent and reply received, newest at the bottom</translation>
    </message>
    <message>
        <source>%1 older lines dropped</source>
        <translation>%1 older lines dropped</translation>
    </message>
    <message>
        <source>The traffic could not be saved:<byte value="xd"/>
%1</source>
        <translation>The traffic could not be saved:<byte value="xd"/>
%1</translation>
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
    <name>velmora::CompareRestore</name>
    <message>
        <source>Compare and Restore Settings</source>
        <translation>Compare and Restore Settings</translation>
    </message>
    <message>
        <source>Settings File</source>
        <translation>Settings File</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Value in File</source>
        <translation>Value in File</translation>
    </message>
    <message>
        <source>Value in Readout Now</source>
        <translation>Value in Readout Now</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Differs</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>The settings file compared and restored</source>
        <translation>The settings file compared and restored</translation>
    </message>
    <message>
        <source>Choose a settings file</source>
        <translation>Choose a settings file</translation>
    </message>
    <message>
        <source>Each setting in the file beside the readout&apos;s</source>
        <translation>Each setting in the file beside the readout&apos;s</translation>
    </message>
    <message>
        <source>Set the readout&apos;s clock to this computer&apos;s time on restore</source>
        <translation>Set the readout&apos;s clock to this computer&apos;s time on restore</translation>
    </message>
    <message>
        <source>Read the readout&apos;s settings and compare them with the file</source>
        <translation>Read the readout&apos;s settings and compare them with the file</translation>
    </message>
    <message>
        <source>Write the file&apos;s settings to the readout</source>
        <translation>Write the file&apos;s settings to the readout</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>What the comparison or the restore found</source>
        <translation>What the comparison or the restore found</translation>
    </message>
</context>
<context>
    <name>velmora::Form1</name>
    <message>
        <source>Instrument Type</source>
        <translation>Instrument Type</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>Type 2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>Type 3</source>
        <translation>Type 3</translation>
    </message>
    <message>
        <source>Type 4</source>
        <translation>Type 4</translation>
    </message>
    <message>
        <source>CommPort</source>
        <translation>CommPort</translation>
    </message>
    <message>
        <source>Search CCD</source>
        <translation>Search CCD</translation>
    </message>
    <message>
        <source>CCD List:</source>
        <translation>CCD List:</translation>
    </message>
    <message>
        <source>CCD Address</source>
        <translation>CCD Address</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Instrument with X and Y directions</source>
        <translation>Instrument with X and Y directions</translation>
    </message>
    <message>
        <source>Instrument with X and Y directions and a Y stitching location</source>
        <translation>Instrument with X and Y directions and a Y stitching location</translation>
    </message>
    <message>
        <source>Three-direction instrument: X, Y and Z with its two sensors</source>
        <translation>Three-direction instrument: X, Y and Z with its two sensors</translation>
    </message>
    <message>
        <source>Instrument with the X direction only</source>
        <translation>Instrument with the X direction only</translation>
    </message>
    <message>
        <source>The serial port the readouts are on</source>
        <translation>The serial port the readouts are on</translation>
    </message>
    <message>
        <source>Open or close the chosen serial port</source>
        <translation>Open or close the chosen serial port</translation>
    </message>
    <message>
        <source>Take off the converter&apos;s echo of what this program sends</source>
        <translation>Take off the converter&apos;s echo of what this program sends</translation>
    </message>
    <message>
        <source>Look for readouts at every address, 1 to 249</source>
        <translation>Look for readouts at every address, 1 to 249</translation>
    </message>
    <message>
        <source>Start or stop reading the readout at the address</source>
        <translation>Start or stop reading the readout at the address</translation>
    </message>
    <message>
        <source>The readings of the readout</source>
        <translation>The readings of the readout</translation>
    </message>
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
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>CloseComm</source>
        <translation>CloseComm</translation>
    </message>
    <message>
        <source>OpenComm</source>
        <translation>OpenComm</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Help Contents</translation>
    </message>
</context>
<context>
    <name>velmora::Form2</name>
    <message>
        <source>Change Address</source>
        <translation>Change Address</translation>
    </message>
    <message>
        <source>Original Address</source>
        <translation>Original Address</translation>
    </message>
    <message>
        <source>New Address(1-249)</source>
        <translation>New Address(1-249)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Present address of the readout, 1 to 249</source>
        <translation>Present address of the readout, 1 to 249</translation>
    </message>
    <message>
        <source>New address for the readout, 1 to 249</source>
        <translation>New address for the readout, 1 to 249</translation>
    </message>
    <message>
        <source>Give the readout at the original address the new one</source>
        <translation>Give the readout at the original address the new one</translation>
    </message>
    <message>
        <source>Close without changing the address</source>
        <translation>Close without changing the address</translation>
    </message>
</context>
<context>
    <name>velmora::Form3</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>How to use this program</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Close the help</translation>
    </message>
</context>
<context>
    <name>velmora::Form4</name>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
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
        <source>Swap X and Y</source>
        <translation>Swap X and Y</translation>
    </message>
    <message>
        <source>Z Direction</source>
        <translation>Z Direction</translation>
    </message>
    <message>
        <source>Whether the X direction is inverted</source>
        <translation>Whether the X direction is inverted</translation>
    </message>
    <message>
        <source>Whether the Y direction is inverted</source>
        <translation>Whether the Y direction is inverted</translation>
    </message>
    <message>
        <source>Whether the Z direction is inverted</source>
        <translation>Whether the Z direction is inverted</translation>
    </message>
    <message>
        <source>Whether X and Y are swapped</source>
        <translation>Whether X and Y are swapped</translation>
    </message>
    <message>
        <source>Read whether the X direction is inverted</source>
        <translation>Read whether the X direction is inverted</translation>
    </message>
    <message>
        <source>Read whether the Y direction is inverted</source>
        <translation>Read whether the Y direction is inverted</translation>
    </message>
    <message>
        <source>Read whether the Z direction is inverted</source>
        <translation>Read whether the Z direction is inverted</translation>
    </message>
    <message>
        <source>Write the X direction&apos;s inversion</source>
        <translation>Write the X direction&apos;s inversion</translation>
    </message>
    <message>
        <source>Write the Y direction&apos;s inversion</source>
        <translation>Write the Y direction&apos;s inversion</translation>
    </message>
    <message>
        <source>Write the Z direction&apos;s inversion</source>
        <translation>Write the Z direction&apos;s inversion</translation>
    </message>
    <message>
        <source>Read whether X and Y are swapped</source>
        <translation>Read whether X and Y are swapped</translation>
    </message>
    <message>
        <source>Write whether X and Y are swapped</source>
        <translation>Write whether X and Y are swapped</translation>
    </message>
</context>
<context>
    <name>velmora::Form51</name>
    <message>
        <source>Offset Setting</source>
        <translation>Offset Setting</translation>
    </message>
    <message>
        <source>Input the offset into the blank. The reading of readout will be the summation of the offset and the real place of wire.</source>
        <translation>Input the offset into the blank. The reading of readout will be the summation of the offset and the real place of wire.</translation>
    </message>
    <message>
        <source>Offset in mm, sign and up to 7 digits, of the X direction</source>
        <translation>Offset in mm, sign and up to 7 digits, of the X direction</translation>
    </message>
    <message>
        <source>Read the X direction&apos;s stored offset</source>
        <translation>Read the X direction&apos;s stored offset</translation>
    </message>
    <message>
        <source>Write the box as the X direction&apos;s offset</source>
        <translation>Write the box as the X direction&apos;s offset</translation>
    </message>
    <message>
        <source>Offset in mm, sign and up to 7 digits, of the Y direction</source>
        <translation>Offset in mm, sign and up to 7 digits, of the Y direction</translation>
    </message>
    <message>
        <source>Read the Y direction&apos;s stored offset</source>
        <translation>Read the Y direction&apos;s stored offset</translation>
    </message>
    <message>
        <source>Write the box as the Y direction&apos;s offset</source>
        <translation>Write the box as the Y direction&apos;s offset</translation>
    </message>
    <message>
        <source>Offset in mm, sign and up to 7 digits, of the Z direction</source>
        <translation>Offset in mm, sign and up to 7 digits, of the Z direction</translation>
    </message>
    <message>
        <source>Read the Z direction&apos;s stored offset</source>
        <translation>Read the Z direction&apos;s stored offset</translation>
    </message>
    <message>
        <source>Write the box as the Z direction&apos;s offset</source>
        <translation>Write the box as the Z direction&apos;s offset</translation>
    </message>
</context>
<context>
    <name>velmora::Form52</name>
    <message>
        <source>Reference Setting</source>
        <translation>Reference Setting</translation>
    </message>
    <message>
        <source>Input the reference into the blank. The reading of readout will be the input reference value.</source>
        <translation>Input the reference into the blank. The reading of readout will be the input reference value.</translation>
    </message>
    <message>
        <source>Reference in mm, sign and up to 7 digits, of the X direction</source>
        <translation>Reference in mm, sign and up to 7 digits, of the X direction</translation>
    </message>
    <message>
        <source>Read the X direction&apos;s offset and present reading</source>
        <translation>Read the X direction&apos;s offset and present reading</translation>
    </message>
    <message>
        <source>Make the X direction read the box&apos;s reference here</source>
        <translation>Make the X direction read the box&apos;s reference here</translation>
    </message>
    <message>
        <source>Reference in mm, sign and up to 7 digits, of the Y direction</source>
        <translation>Reference in mm, sign and up to 7 digits, of the Y direction</translation>
    </message>
    <message>
        <source>Read the Y direction&apos;s offset and present reading</source>
        <translation>Read the Y direction&apos;s offset and present reading</translation>
    </message>
    <message>
        <source>Make the Y direction read the box&apos;s reference here</source>
        <translation>Make the Y direction read the box&apos;s reference here</translation>
    </message>
    <message>
        <source>Reference in mm, sign and up to 7 digits, of the Z direction</source>
        <translation>Reference in mm, sign and up to 7 digits, of the Z direction</translation>
    </message>
    <message>
        <source>Read the Z direction&apos;s offset and present reading</source>
        <translation>Read the Z direction&apos;s offset and present reading</translation>
    </message>
    <message>
        <source>Make the Z direction read the box&apos;s reference here</source>
        <translation>Make the Z direction read the box&apos;s reference here</translation>
    </message>
</context>
<context>
    <name>velmora::Form6</name>
    <message>
        <source>Y-Direction Stitching</source>
        <translation>Y-Direction Stitching</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Y-direction stitching location, 4 characters (no colon)</source>
        <translation>Y-direction stitching location, 4 characters (no colon)</translation>
    </message>
    <message>
        <source>Read the stitching location from the readout</source>
        <translation>Read the stitching location from the readout</translation>
    </message>
    <message>
        <source>Write the stitching location to the readout</source>
        <translation>Write the stitching location to the readout</translation>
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
    <name>velmora::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Original texts</source>
        <translation>Original texts</translation>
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
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Reference Feature</source>
        <translation>Reference Feature</translation>
    </message>
    <message>
        <source>X-Direction</source>
        <translation>X-Direction</translation>
    </message>
    <message>
        <source>Y-Direction</source>
        <translation>Y-Direction</translation>
    </message>
    <message>
        <source>Z-Direction</source>
        <translation>Z-Direction</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Whether the readout corrects its readings by the offsets</source>
        <translation>Whether the readout corrects its readings by the offsets</translation>
    </message>
    <message>
        <source>Read whether the readout corrects by the offsets</source>
        <translation>Read whether the readout corrects by the offsets</translation>
    </message>
    <message>
        <source>Write whether the readout corrects by the offsets</source>
        <translation>Write whether the readout corrects by the offsets</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingListMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 exists. Replace it?</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingLogEntry</name>
    <message>
        <source>Log Readings to File...</source>
        <translation>Log Readings to File...</translation>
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
    <name>velmora::SetTime</name>
    <message>
        <source>Set Clock</source>
        <translation>Set Clock</translation>
    </message>
    <message>
        <source>Pendulum Addr:</source>
        <translation>Pendulum Addr:</translation>
    </message>
    <message>
        <source>Readout&apos;s time:</source>
        <translation>Readout&apos;s time:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Read the readout&apos;s clock, then set it to this computer&apos;s time</source>
        <translation>Read the readout&apos;s clock, then set it to this computer&apos;s time</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Close the window</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Set Wire and Calibration Parameter</source>
        <translation>Set Wire and Calibration Parameter</translation>
    </message>
    <message>
        <source>Pendulum Addr</source>
        <translation>Pendulum Addr</translation>
    </message>
    <message>
        <source>Diameter(mm)</source>
        <translation>Diameter(mm)</translation>
    </message>
    <message>
        <source>Permitted Error (mm)</source>
        <translation>Permitted Error (mm)</translation>
    </message>
    <message>
        <source>Self Calibration</source>
        <translation>Self Calibration</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Wire diameter in mm, 0 to 9.9</source>
        <translation>Wire diameter in mm, 0 to 9.9</translation>
    </message>
    <message>
        <source>Permitted error in mm, 0 to 9.9</source>
        <translation>Permitted error in mm, 0 to 9.9</translation>
    </message>
    <message>
        <source>Whether the readout calibrates itself automatically</source>
        <translation>Whether the readout calibrates itself automatically</translation>
    </message>
    <message>
        <source>Read the wire parameters from the readout into the boxes</source>
        <translation>Read the wire parameters from the readout into the boxes</translation>
    </message>
    <message>
        <source>Write the diameter, permitted error and self calibration</source>
        <translation>Write the diameter, permitted error and self calibration</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>velmora::StationDialog</name>
    <message>
        <source>Station Database</source>
        <translation>Station Database</translation>
    </message>
    <message>
        <source>station.db or postgresql://user@host:5432/database</source>
        <translation>station.db or postgresql://user@host:5432/database</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Readout:</source>
        <translation>Readout:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Station database (*.db *.sqlite);;All files (*)</source>
        <translation>Station database (*.db *.sqlite);;All files (*)</translation>
    </message>
    <message>
        <source>The database holds no readings.</source>
        <translation>The database holds no readings.</translation>
    </message>
    <message>
        <source>Cannot read the station database: %1</source>
        <translation>Cannot read the station database: %1</translation>
    </message>
</context>
<context>
    <name>velmora::StatusLine</name>
    <message>
        <source>Readings running</source>
        <translation>Readings running</translation>
    </message>
    <message>
        <source>Readings paused while a window is open</source>
        <translation>Readings paused while a window is open</translation>
    </message>
    <message>
        <source>Readings stopped</source>
        <translation>Readings stopped</translation>
    </message>
    <message>
        <source>Port: %1 %2</source>
        <translation>Port: %1 %2</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>Type %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>Log: %1</source>
        <translation>Log: %1</translation>
    </message>
    <message>
        <source>Log: off</source>
        <translation>Log: off</translation>
    </message>
</context>
<context>
    <name>velmora::TrendEntry</name>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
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
<context>
    <name>velmora::TrendWindow</name>
    <message>
        <source>Trend - %1</source>
        <translation>Trend - %1</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Save Graph</translation>
    </message>
    <message>
        <source>Station Database...</source>
        <translation>Station Database...</translation>
    </message>
    <message>
        <source>Live Readings</source>
        <translation>Live Readings</translation>
    </message>
    <message>
        <source>Drag down-right to zoom, up-left to restore; right-drag to pan</source>
        <translation>Drag down-right to zoom, up-left to restore; right-drag to pan</translation>
    </message>
    <message>
        <source>The time shown: every reading, or the last hour or ten minutes up to the newest</source>
        <translation>The time shown: every reading, or the last hour or ten minutes up to the newest</translation>
    </message>
    <message>
        <source>Save the chart as a PNG, JPEG or PDF picture</source>
        <translation>Save the chart as a PNG, JPEG or PDF picture</translation>
    </message>
    <message>
        <source>The reading nearest to the mouse</source>
        <translation>The reading nearest to the mouse</translation>
    </message>
    <message>
        <source>Drag down and right to zoom, up and left to restore; drag with the right button to pan</source>
        <translation>Drag down and right to zoom, up and left to restore; drag with the right button to pan</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::WrittenFileLine</name>
    <message>
        <source>The file this window wrote last</source>
        <translation>The file this window wrote last</translation>
    </message>
</context>
<context>
    <name>velmora::msgboxnew</name>
    <message>
        <source>Set Result</source>
        <translation>Set Result</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the result</source>
        <translation>Close the result</translation>
    </message>
</context>
</TS>
