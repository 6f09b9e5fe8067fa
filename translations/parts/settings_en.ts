<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
