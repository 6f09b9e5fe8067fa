<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
