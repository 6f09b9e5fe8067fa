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
</TS>
