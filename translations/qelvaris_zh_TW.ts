<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BirthData</name>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="28"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the name box is empty</extracomment>
        <translation>請輸入您的姓名。</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="33"/>
        <source>Please Enter Correct Date of Birth!</source>
        <extracomment>message box text: 30 or 31 February was chosen; the English form differs from the next message by one space only, keep a translation that reads well</extracomment>
        <translation>請輸入正確的出生日期！</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="37"/>
        <source>Please Enter Correct Date of Birth !</source>
        <extracomment>message box text: the 31st of a month with 30 days was chosen</extracomment>
        <translation>請輸入正確的出生日期！</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="41"/>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>message box text: 29 February of a year that is not a leap year</extracomment>
        <translation>請輸入正確的日期或月份！</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="48"/>
        <source>Please Enter only Letters</source>
        <extracomment>message box text: a key other than a letter or a blank was typed in the name box</extracomment>
        <translation>請只輸入文字，不可輸入數字或符號。</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <location filename="../src/sign/ingresstable.h" line="23"/>
        <source>January</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>一月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="25"/>
        <source>February</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>二月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="27"/>
        <source>March</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>三月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="29"/>
        <source>April</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>四月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="31"/>
        <source>May</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>五月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="33"/>
        <source>June</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>六月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="35"/>
        <source>July</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>七月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="37"/>
        <source>August</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>八月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="39"/>
        <source>September</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>九月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="41"/>
        <source>October</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>十月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="43"/>
        <source>November</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>十一月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="45"/>
        <source>December</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>十二月</translation>
    </message>
</context>
<context>
    <name>OutreachMenus</name>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="36"/>
        <source>&amp;Help</source>
        <extracomment>menu bar entry of the main and the result window</extracomment>
        <translation>說明(&amp;H)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="40"/>
        <source>&amp;Online Help</source>
        <extracomment>Help menu entry: opens the help page in the browser</extracomment>
        <translation>線上說明(&amp;O)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="43"/>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu entry: opens the maker&apos;s home page in the browser</extracomment>
        <translation>造訪我們的網站(&amp;V)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="49"/>
        <source>&amp;About Software</source>
        <extracomment>Help menu entry: opens the about box</extracomment>
        <translation>關於本軟體(&amp;A)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="55"/>
        <source>&amp;Donate</source>
        <extracomment>menu bar entry that opens the donation page in the browser</extracomment>
        <translation>贊助(&amp;D)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="59"/>
        <source>Make Money &amp;Online</source>
        <extracomment>menu bar entry, always greyed out</extracomment>
        <translation>線上賺錢(&amp;O)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <location filename="../src/web/promotion.cpp" line="20"/>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit %1 Now</source>
        <extracomment>link across the top of the main and the result window, 9 pt bold underlined, centred in 454 x 29 px (2 lines); %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>最受歡迎的 Orvane 線上討論區，Orvane 相關資源一應俱全。立即造訪 %1！</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="30"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines); &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the English spacing slips are the original&apos;s, write the translation correctly</extracomment>
        <translation>讓本軟體掛上您網站的品牌，提升訪客忠誠度與網站流量。在此放上您網站的名稱和連結，詳情請參閱「說明」。按這裡進一步了解聯合品牌。</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="39"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines)</extracomment>
        <translation>在家創業好機會！開創您自己的網路事業，在線上賺錢。讓本軟體完全以您網站的品牌推出。按這裡了解詳情。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/app/languages.cpp" line="37"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>not shown: &quot;RTL&quot; for a language written right to left (Arabic, Persian, Hebrew), &quot;LTR&quot; for every other</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SignDescriptions</name>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="20"/>
        <source>You are a firm believer in your ideas and will make the utmost effort to make the world see it. And you may go to extreme measures to achieve this. Be careful not to develop this attitude. You may a bit prejudiced in your thinking.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>您對自己的想法深信不疑，會竭盡全力讓世人認同它，甚至可能為此採取極端手段。請小心別讓這種心態根深柢固。您的想法可能有些偏頗。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="27"/>
        <source>This may not be a very comfortable placement. Uranus represents change and Taurus prefers stability. So you may either run after material possessions and save for the rainy day or live life not caring about the future. You may be very obstinate and inflexible with your views or not at all certain about anything. If you are able to have the right balance between the two, you can live a completely enjoyable and practical life.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>這個位置可能不太自在。天王星代表變化，金牛座則偏好穩定。因此，您可能一心追求物質財富、未雨綢繆，也可能活在當下、不管將來。您可能對自己的觀點非常固執、不知變通，也可能對任何事都拿不定主意。若能在兩者之間取得適當的平衡，就能過著愉快又踏實的生活。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="36"/>
        <source>This is a great combination and will make you a very lively person full of enthusiasm and ideas. But you may also jump into things without giving a second thought. Be careful of stress and nervous energy. Try different relaxation techniques.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>這是很棒的組合，讓您成為活力充沛、滿懷熱情與點子的人。但您也可能不假思索就一頭栽進某件事。請留意壓力與神經緊繃，不妨嘗試各種放鬆技巧。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="43"/>
        <source>You may rebel against very specific things. This may have to do specially with your family as you would like to bring up your kinds in a totally different ay than you have been brought up. You may be imaginative and creative in your thinking. But the cold logical thinking of Uranus may affect the emotions of a Cancer. So you will need to learn to relax and enjoy the positive aspects of both.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>您的叛逆可能只針對某些非常具體的事情，尤其可能與家庭有關：您想用和自己成長經驗截然不同的方式養育孩子。您的思考富有想像力與創意。但天王星冷靜的邏輯思維，可能會衝擊巨蟹座的情感。因此您需要學會放鬆，享受兩者的優點。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="52"/>
        <source>This signifies power and leadership. You will be good at drama and public speaking. But this can also make you seem cold and calculative to others. You are physically very active and are very innovative in your thinking.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>這個位置象徵權力與領導力。您擅長戲劇表演與公開演說，但這也可能讓別人覺得您冷漠、工於心計。您精力旺盛、好動，思維也極富創新。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="59"/>
        <source>This combination may not be too great. But you can make peace. You will have issues with all mundane things and will accept changes only if they are made on your terms. Uranus is full of original ideas while Virgo prefers to go the conventional way. You will need to find the right balance and learn to relax.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>這個組合也許不太理想，但您可以與之和平共處。您容易對一切日常瑣事有意見，而且只接受按照您的條件進行的改變。天王星充滿獨創的想法，處女座則偏好走傳統的路。您需要找到適當的平衡，並學會放鬆。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="67"/>
        <source>You can be a very loving and caring person but scared to make a commitment. You will make innovative discoveries in your relationships and generally be very well socially accepted. You will have to learn to compromise to maintain good relationships.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>您可能非常有愛心、體貼入微，卻害怕做出承諾。您會在人際關係中不斷有新的發現，通常也很受大家歡迎。為了維持良好的關係，您得學會妥協。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="74"/>
        <source>This may be a time for a total makeover. You may change yourself for the better and be happy about it. You are very independent and courageous. You are careful not to display your feelings. You are always ready to try out the forbidden stuff, be it sex or drugs.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>這可能是您徹底改頭換面的時期。您也許會讓自己變得更好，並為此感到快樂。您非常獨立、勇敢，也小心不流露自己的感情。無論是性還是毒品，凡是被禁止的事物，您隨時都想嘗試。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="81"/>
        <source>You are always looking for innovative and original ideas and fascinated by technology. You are an optimist and always out to find unconventional ways to do well to others. You love long journeys and exploration trips.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>您總是在尋找創新、獨到的點子，也對科技深深著迷。您是樂觀主義者，總想以不落俗套的方式幫助他人。您熱愛長途旅行與探險之旅。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="88"/>
        <source>This may be a conflicting match. Your originality may conflict with your conventional approach. But if you can find a practical mid way approach then you can do a lot of good to society.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>這可能是一個充滿衝突的組合。您的獨創性可能與您循規蹈矩的作風相牴觸。但如果能找到務實的折衷之道，您就能為社會做出許多貢獻。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="95"/>
        <source>You prefer to make your own path rather than walk along the trodden path however correct it might be. You will be willing to help others and work hard towards achieving it. You will be innovative and able to express yourself very well.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>您寧可開創自己的道路，也不願走前人走過的路，無論那條路多麼正確。您樂於幫助他人，並會為此努力不懈。您富有創意，也非常善於表達自己。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="102"/>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>這是一個理想主義的組合，您能以中立的態度面對問題。您具有遠見，兼具想像力與創新精神。您天性富有人道關懷。但要注意，在別人需要您的時候，別找藉口推託。</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="9"/>
        <source>Aries</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>牡羊座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="11"/>
        <source>Taurus</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>金牛座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="13"/>
        <source>Gemini</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>雙子座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="15"/>
        <source>Cancer</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>巨蟹座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="17"/>
        <source>Leo</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>獅子座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="19"/>
        <source>Virgo</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>處女座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="21"/>
        <source>Libra</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>天秤座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="23"/>
        <source>Scorpio</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>天蠍座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="25"/>
        <source>Sagittarius</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>射手座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="27"/>
        <source>Capricorn</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>摩羯座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="29"/>
        <source>Aquarius</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>水瓶座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="31"/>
        <source>Pisces</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>雙魚座</translation>
    </message>
</context>
<context>
    <name>ToolkitMessageFilter</name>
    <message>
        <location filename="../src/platform/toolkitmessages.cpp" line="49"/>
        <source>the toolkit stopped</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot go on and the toolkit gave no reason</extracomment>
        <translation>工具組已停止運作</translation>
    </message>
    <message>
        <location filename="../src/app/languages.cpp" line="31"/>
        <source>HX Qelvaris cannot go on: %1</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot start or go on; %1 is the reason in the toolkit&apos;s own English words, such as &quot;could not connect to display :0&quot;</extracomment>
        <translation>HX Qelvaris 無法繼續執行：%1</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/web/updatereminder.cpp" line="48"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>question before the first window, Yes and No to answer; keep the line break between the two sentences; &quot;maybe&quot; is the original&apos;s slip for &quot;may be&quot;, translate what it means</extracomment>
        <translation>本軟體可能已有更新版本。<byte value="xd"/>是否要檢查更新？</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/result/frmabout.cpp" line="57"/>
        <source>HX Qelvaris describes the placement of Uranus in your birth chart. This new planet is also known as the Revolutionary Planet. This sign shows the rebel side of your personality. Copyright Halvexa, all rights reserved.</source>
        <extracomment>about box text, 8 pt wrapped in 399 x 57 px (about 4 lines); &quot;HX Qelvaris&quot; is the program&apos;s name and Halvexa the maker&apos;s, keep both</extracomment>
        <translation>HX Qelvaris 解讀您本命盤中天王星的位置。這顆新行星也被稱為「革命之星」，它所在的星座顯示出您個性中叛逆的一面。Halvexa 版權所有，保留一切權利。</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="63"/>
        <source>Click here to visit %1</source>
        <extracomment>link, %1 the forum&apos;s host name (www.halvexa.example); 310 x 13 px, one line of 8 pt</extracomment>
        <translation>按這裡造訪 %1</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="66"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>offer, 8 pt bold wrapped in 385 x 45 px (3 lines)</extracomment>
        <translation>在家創業好機會！開創您自己的網路事業，在線上賺錢。讓本軟體完全以您網站的品牌推出。</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="71"/>
        <source>Click here for more details</source>
        <extracomment>link under the offer, 174 x 13 px, one line of 8 pt, right-aligned</extracomment>
        <translation>按這裡了解詳情</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="82"/>
        <source>&amp;OK</source>
        <extracomment>button, 84 x 23 px, one line of 8 pt bold</extracomment>
        <translation>確定(&amp;O)</translation>
        <extra-keys>frmAbout</extra-keys>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="53"/>
        <source>Uranus in Your Chart is Placed in</source>
        <extracomment>second heading, the sign follows on the line below; 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>您星盤中的天王星位於</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="78"/>
        <source>Uranus is known as the Rebellion Planet</source>
        <extracomment>first heading, 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>天王星被稱為「叛逆之星」</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="91"/>
        <location filename="../src/result/frmdisplay.cpp" line="118"/>
        <source>&amp;Back</source>
        <extracomment>button back to the main window, 385 x 31 px, one line of 8 pt bold, and the same entry of the File menu</extracomment>
        <translation>返回(&amp;B)</translation>
        <extra-keys>frmDisplay frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="96"/>
        <source>&amp;Exit</source>
        <extracomment>button, 81 x 31 px, one line of 8 pt bold</extracomment>
        <translation>結束(&amp;E)</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="116"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>檔案(&amp;F)</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="122"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>結束(&amp;X)</translation>
        <extra-keys>frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="126"/>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu entry; the main window&apos;s has its access key elsewhere</extracomment>
        <translation>檢查軟體更新(&amp;C)</translation>
        <extra-keys>frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="149"/>
        <source>%1 %2. %3</source>
        <extracomment>what a screen reader says of the result window: %1 the second heading, %2 the sign, %3 its description</extracomment>
        <translation>%1%2。%3</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="102"/>
        <source>HX Qelvaris describes your characteristics based on the placement of Uranus in your birth chart. Uranus is a modern planet which is considered to be the planet of revolution or rebellion. This sign describes the unconventional and radical side of your personality based on the placement of the planet in different signs.</source>
        <extracomment>introduction at the top, centred, 8 pt bold wrapped in 457 x 65 px (about 5 lines); &quot;HX Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>HX Qelvaris 根據您本命盤中天王星的位置，描述您的性格特質。天王星是一顆現代行星，被視為革命或叛逆之星。天王星所在的星座，顯示出您個性中不落俗套、激進的一面。</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="116"/>
        <location filename="../src/entry/frmmain.cpp" line="192"/>
        <source>Find My &amp;Qelvaris</source>
        <extracomment>the big find button, 401 x 41 px, one line of 9 pt bold, and the same entry of the File menu; &quot;Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>查看我的 Qelvaris(&amp;Q)</translation>
        <extra-keys>frmMain frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="121"/>
        <source>&amp;Exit</source>
        <extracomment>button, 68 x 31 px, one line of 8 pt bold</extracomment>
        <translation>結束(&amp;E)</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="146"/>
        <source>Name</source>
        <extracomment>heading left of the name box, 37 x 13 px, one line of 8 pt bold</extracomment>
        <translation>姓名</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="148"/>
        <source>Date Of Birth</source>
        <extracomment>heading left of the three date lists, 83 x 13 px, one line of 8 pt bold</extracomment>
        <translation>出生日期</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="150"/>
        <source>Date</source>
        <extracomment>heading above the day list (day of the month), 27 x 13 px, one line of 8 pt</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="152"/>
        <source>Month</source>
        <extracomment>heading above the month list, 40 x 13 px, one line of 8 pt</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="154"/>
        <source>Year</source>
        <extracomment>heading above the year list, 26 x 13 px, one line of 8 pt</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="190"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>檔案(&amp;F)</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="196"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>結束(&amp;X)</translation>
        <extra-keys>frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="200"/>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu entry; the result window&apos;s has its access key elsewhere</extracomment>
        <translation>檢查軟體更新(&amp;U)</translation>
        <extra-keys>frmMain-help</extra-keys>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="56"/>
        <source>If you have enjoyed this software you will surely be interested in our other Orvane Softwares. From a single software, we have now grown to become the world’s largest resource of orvane softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <extracomment>first paragraph of the other-programs panel (9 pt wrapped in 233 x 257 px together with the second one, about 19 lines in all); &quot;Orvane Softwares&quot; is the suite&apos;s name</extracomment>
        <translation>如果您喜歡這套軟體，一定也會對我們其他的 Orvane Softwares 感興趣。我們從一套軟體起步，如今已成長為全球最大的 Orvane 軟體資源庫。無論是占星、通靈、塔羅、數字命理或神祕學，我們在各領域都有程式，讓使用者能依自己的興趣廣泛選擇。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="64"/>
        <source>All the programs in the Orvane Softwares suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <extracomment>second paragraph of the other-programs panel, after the first; keep the blank at its end</extracomment>
        <translation>Orvane Softwares 系列的所有程式都簡單易用，不但有趣，內容也很豐富。今天就來試試看，並與親朋好友分享您的心得吧。 </translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="102"/>
        <source>Orvane Softwares, such as this can be created and maintained only with your support. The best way to support Halvexa is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>像本軟體這樣的 Orvane Softwares，唯有在您的支持下才能開發與維護。支持 Halvexa 的最佳方式，就是經常造訪 %1，參與論壇上的討論和其他活動。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="110"/>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), three times</extracomment>
        <translation>請經常造訪 %1。參與討論和其他活動，以實際行動支持 %1。若您不經常造訪 %1，這些軟體將無法獲得支援與維護。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="118"/>
        <source>%1 is a FREE online discussion forum for all things orvane. To help %1 develop and maintain this software visit Halvexa regularly.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>%1 是完全免費的線上討論區，涵蓋 Orvane 的各種主題。為了幫助 %1 開發與維護本軟體，請經常造訪 Halvexa。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="125"/>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orvane Softwares.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example); the English &quot;activites&quot; is a slip: translate it correctly</extracomment>
        <translation>%1 需要您的幫助。您只需經常造訪 %1，參與各種討論與活動，就能幫助我們維護並開發更多 Orvane Softwares。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="175"/>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>link drawn as a check box, one line of 14 pt in 479 x 37 px with the box; %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>按這裡立即造訪 %1</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="183"/>
        <source>A link: opens the forum&apos;s home page in your web browser. The box does not stay checked.</source>
        <extracomment>what a screen reader says of the check box above; not shown</extracomment>
        <translation>連結：在網頁瀏覽器中開啟論壇首頁。核取方塊不會保持勾選狀態。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="188"/>
        <source>E&amp;xit</source>
        <extracomment>button that ends the program, 83 x 25 px, one line of 8 pt bold</extracomment>
        <translation>結束(&amp;X)</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="196"/>
        <source>Download Orvane Softwares</source>
        <extracomment>caption of the other-programs panel, one line of 10 pt bold in 249 px</extracomment>
        <translation>下載 Orvane Softwares</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="204"/>
        <source>Click Here To Visit Orvane Softwares</source>
        <extracomment>link at the foot of the other-programs panel, one line of 9 pt bold in 244 px (the font shrinks down to 6 pt to fit)</extracomment>
        <translation>按這裡造訪 Orvane Softwares</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="229"/>
        <source>Refer A Friend</source>
        <extracomment>caption of the refer-a-friend panel, one line of 10 pt bold in 471 px</extracomment>
        <translation>推薦給朋友</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="246"/>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>button that sends the form, 225 x 19 px, one line of 8 pt bold</extracomment>
        <translation>立即推薦給朋友(&amp;N)</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="37"/>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>message box text: a blank was typed in an e-mail field</extracomment>
        <translation>電子郵件地址不可包含空格。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="62"/>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>message box text: both e-mail fields hold the same text</extracomment>
        <translation>請輸入兩個不同的電子郵件地址。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="68"/>
        <source>Please Enter Proper Email Address</source>
        <extracomment>message box text: an e-mail field lacks &quot;@&quot; or &quot;.&quot;</extracomment>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="76"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the form&apos;s name field is empty</extracomment>
        <translation>請輸入您的姓名。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="79"/>
        <source>Please Enter Your Message</source>
        <extracomment>message box text: the form&apos;s message field is empty</extracomment>
        <translation>請輸入您的留言。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="82"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>message box text: the field of the friend&apos;s name is empty</extracomment>
        <translation>請輸入朋友的姓名。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="32"/>
        <source>Your Name</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s name field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>您的姓名</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="34"/>
        <source>Your Email Address</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s e-mail field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>您的電子郵件地址</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="36"/>
        <source>Friend&apos;s Name</source>
        <extracomment>placeholder in the field of the friend&apos;s name, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>朋友的姓名</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="38"/>
        <source>Friend&apos;s Email Address</source>
        <extracomment>placeholder in the field of the friend&apos;s e-mail address, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>朋友的電子郵件地址</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="40"/>
        <source>Your Message</source>
        <extracomment>placeholder in the message field, a text box kept out of sight</extracomment>
        <translation>您的留言</translation>
    </message>
</context>
<context>
    <name>startUp</name>
    <message>
        <location filename="../src/app/startup.cpp" line="30"/>
        <source>Application is already running</source>
        <extracomment>message box text: the program was started a second time while it runs</extracomment>
        <translation>應用程式已在執行中。</translation>
    </message>
</context>
</TS>
