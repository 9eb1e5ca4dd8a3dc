<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>BirthData</name>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="28"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the name box is empty</extracomment>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="33"/>
        <source>Please Enter Correct Date of Birth!</source>
        <extracomment>message box text: 30 or 31 February was chosen; the English form differs from the next message by one space only, keep a translation that reads well</extracomment>
        <translation>올바른 생년월일을 입력하세요!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="37"/>
        <source>Please Enter Correct Date of Birth !</source>
        <extracomment>message box text: the 31st of a month with 30 days was chosen</extracomment>
        <translation>올바른 생년월일을 입력하세요!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="41"/>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>message box text: 29 February of a year that is not a leap year</extracomment>
        <translation>올바른 날짜 또는 월을 입력하세요!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="48"/>
        <source>Please Enter only Letters</source>
        <extracomment>message box text: a key other than a letter or a blank was typed in the name box</extracomment>
        <translation>문자만 입력하세요. 숫자나 기호는 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <location filename="../src/sign/ingresstable.h" line="23"/>
        <source>January</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>1월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="25"/>
        <source>February</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>2월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="27"/>
        <source>March</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>3월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="29"/>
        <source>April</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>4월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="31"/>
        <source>May</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>5월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="33"/>
        <source>June</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>6월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="35"/>
        <source>July</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>7월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="37"/>
        <source>August</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>8월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="39"/>
        <source>September</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>9월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="41"/>
        <source>October</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>10월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="43"/>
        <source>November</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>11월</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="45"/>
        <source>December</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>OutreachMenus</name>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="36"/>
        <source>&amp;Help</source>
        <extracomment>menu bar entry of the main and the result window</extracomment>
        <translation>도움말(&amp;H)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="40"/>
        <source>&amp;Online Help</source>
        <extracomment>Help menu entry: opens the help page in the browser</extracomment>
        <translation>온라인 도움말(&amp;O)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="43"/>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu entry: opens the maker&apos;s home page in the browser</extracomment>
        <translation>웹사이트 방문(&amp;V)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="49"/>
        <source>&amp;About Software</source>
        <extracomment>Help menu entry: opens the about box</extracomment>
        <translation>프로그램 정보(&amp;A)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="55"/>
        <source>&amp;Donate</source>
        <extracomment>menu bar entry that opens the donation page in the browser</extracomment>
        <translation>후원하기(&amp;D)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="59"/>
        <source>Make Money &amp;Online</source>
        <extracomment>menu bar entry, always greyed out</extracomment>
        <translation>온라인으로 돈 벌기(&amp;O)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <location filename="../src/web/promotion.cpp" line="20"/>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit %1 Now</source>
        <extracomment>link across the top of the main and the result window, 9 pt bold underlined, centred in 454 x 29 px (2 lines); %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>최고 인기 Orvane 포럼, 최고의 정보 창고! 지금 %1 방문</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="30"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines); &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the English spacing slips are the original&apos;s, write the translation correctly</extracomment>
        <translation>이 프로그램에 내 사이트의 이름과 링크를 넣어 방문자 충성도와 트래픽을 높이세요. 자세한 내용은 &apos;도움말&apos;을 참조하세요. 공동 브랜딩 안내는 여기를 클릭하세요.</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="39"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines)</extracomment>
        <translation>재택 창업 기회! 나만의 인터넷 사업으로 온라인 수익을 올리세요. 이 프로그램을 내 웹사이트 브랜드로 제공할 수 있습니다. 자세한 내용은 여기를 클릭하세요.</translation>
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
        <translation>당신은 자신의 생각을 굳게 믿으며, 세상이 그 생각을 알아주도록 최선을 다합니다. 이를 위해 극단적인 방법을 쓸 수도 있습니다. 이런 태도가 굳어지지 않도록 조심하세요. 생각이 다소 편협해질 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="27"/>
        <source>This may not be a very comfortable placement. Uranus represents change and Taurus prefers stability. So you may either run after material possessions and save for the rainy day or live life not caring about the future. You may be very obstinate and inflexible with your views or not at all certain about anything. If you are able to have the right balance between the two, you can live a completely enjoyable and practical life.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>그리 편안한 배치는 아닐 수 있습니다. 천왕성은 변화를 상징하고 황소자리는 안정을 좋아하기 때문입니다. 그래서 물질적 소유를 좇으며 어려운 때를 대비해 저축하거나, 반대로 미래를 신경 쓰지 않고 살아갈 수도 있습니다. 자기 견해를 완고하게 고집하거나, 반대로 무엇 하나 확신하지 못할 수도 있습니다. 둘 사이에서 균형을 잡는다면 즐겁고도 실속 있는 삶을 누릴 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="36"/>
        <source>This is a great combination and will make you a very lively person full of enthusiasm and ideas. But you may also jump into things without giving a second thought. Be careful of stress and nervous energy. Try different relaxation techniques.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>아주 좋은 조합으로, 열정과 아이디어가 넘치는 활기찬 사람이 됩니다. 하지만 깊이 생각하지 않고 일에 뛰어들기도 합니다. 스트레스와 신경과민에 주의하고, 여러 가지 긴장 완화 방법을 시도해 보세요.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="43"/>
        <source>You may rebel against very specific things. This may have to do specially with your family as you would like to bring up your kinds in a totally different ay than you have been brought up. You may be imaginative and creative in your thinking. But the cold logical thinking of Uranus may affect the emotions of a Cancer. So you will need to learn to relax and enjoy the positive aspects of both.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>아주 구체적인 일에 반항할 수 있습니다. 특히 가족과 관련된 경우가 많은데, 자신이 자란 방식과는 전혀 다르게 자녀를 키우고 싶어 합니다. 상상력이 풍부하고 창의적으로 생각합니다. 하지만 천왕성의 냉철한 논리가 게자리의 감정을 흔들 수 있습니다. 그러니 긴장을 풀고 둘의 긍정적인 면을 즐기는 법을 배우세요.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="52"/>
        <source>This signifies power and leadership. You will be good at drama and public speaking. But this can also make you seem cold and calculative to others. You are physically very active and are very innovative in your thinking.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>이 배치는 힘과 리더십을 의미합니다. 연기와 대중 연설에 재능이 있습니다. 하지만 이 때문에 다른 사람에게 차갑고 계산적으로 보일 수도 있습니다. 신체적으로 매우 활동적이며, 생각이 아주 혁신적입니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="59"/>
        <source>This combination may not be too great. But you can make peace. You will have issues with all mundane things and will accept changes only if they are made on your terms. Uranus is full of original ideas while Virgo prefers to go the conventional way. You will need to find the right balance and learn to relax.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>그리 좋은 조합은 아닐 수 있지만, 조화를 이룰 수는 있습니다. 일상의 모든 일에 불만을 품기 쉽고, 변화도 자신이 정한 조건에 맞을 때만 받아들입니다. 천왕성은 독창적인 아이디어로 가득하지만 처녀자리는 관습적인 방식을 선호합니다. 적절한 균형을 찾고 긴장을 푸는 법을 배워야 합니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="67"/>
        <source>You can be a very loving and caring person but scared to make a commitment. You will make innovative discoveries in your relationships and generally be very well socially accepted. You will have to learn to compromise to maintain good relationships.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>매우 다정하고 배려심 깊은 사람이지만, 관계에 얽매이는 것을 두려워할 수 있습니다. 인간관계에서 새로운 면을 발견해 가며, 대체로 사람들에게 호감을 삽니다. 좋은 관계를 유지하려면 타협하는 법을 배워야 합니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="74"/>
        <source>This may be a time for a total makeover. You may change yourself for the better and be happy about it. You are very independent and courageous. You are careful not to display your feelings. You are always ready to try out the forbidden stuff, be it sex or drugs.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>완전히 새롭게 변신할 때일지도 모릅니다. 더 나은 모습으로 변하고 그에 만족할 수 있습니다. 매우 독립적이고 용감합니다. 자신의 감정을 드러내지 않으려 조심합니다. 성이든 약물이든, 금지된 것이라면 언제든 시도해 볼 준비가 되어 있습니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="81"/>
        <source>You are always looking for innovative and original ideas and fascinated by technology. You are an optimist and always out to find unconventional ways to do well to others. You love long journeys and exploration trips.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>늘 혁신적이고 독창적인 아이디어를 찾으며 기술에 매료됩니다. 낙관주의자로서, 틀에 얽매이지 않는 방식으로 남을 도울 길을 늘 찾습니다. 장거리 여행과 탐험을 좋아합니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="88"/>
        <source>This may be a conflicting match. Your originality may conflict with your conventional approach. But if you can find a practical mid way approach then you can do a lot of good to society.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>갈등을 일으키기 쉬운 조합일 수 있습니다. 독창성과 관습을 따르는 성향이 서로 부딪칠 수 있습니다. 하지만 현실적인 중간 지점을 찾는다면 사회에 크게 기여할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="95"/>
        <source>You prefer to make your own path rather than walk along the trodden path however correct it might be. You will be willing to help others and work hard towards achieving it. You will be innovative and able to express yourself very well.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>아무리 옳은 길이라도 남들이 걸어간 길보다는 자신만의 길을 만들어 가기를 좋아합니다. 기꺼이 남을 도우며, 그러기 위해 열심히 노력합니다. 혁신적이며 자신을 아주 잘 표현합니다.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="102"/>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>이상주의적인 조합으로, 중립적인 태도로 문제에 접근할 수 있습니다. 상상력과 혁신성을 겸비한 통찰력을 지녔습니다. 인정이 많고 인도적인 성품입니다. 하지만 누군가 당신을 필요로 할 때 핑계를 대지 않도록 주의하세요.</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="9"/>
        <source>Aries</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>양자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="11"/>
        <source>Taurus</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>황소자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="13"/>
        <source>Gemini</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>쌍둥이자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="15"/>
        <source>Cancer</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>게자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="17"/>
        <source>Leo</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>사자자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="19"/>
        <source>Virgo</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>처녀자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="21"/>
        <source>Libra</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>천칭자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="23"/>
        <source>Scorpio</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>전갈자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="25"/>
        <source>Sagittarius</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>사수자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="27"/>
        <source>Capricorn</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>염소자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="29"/>
        <source>Aquarius</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>물병자리</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="31"/>
        <source>Pisces</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>물고기자리</translation>
    </message>
</context>
<context>
    <name>ToolkitMessageFilter</name>
    <message>
        <location filename="../src/platform/toolkitmessages.cpp" line="49"/>
        <source>the toolkit stopped</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot go on and the toolkit gave no reason</extracomment>
        <translation>툴킷이 중지되었습니다</translation>
    </message>
    <message>
        <location filename="../src/app/languages.cpp" line="31"/>
        <source>HX Qelvaris cannot go on: %1</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot start or go on; %1 is the reason in the toolkit&apos;s own English words, such as &quot;could not connect to display :0&quot;</extracomment>
        <translation>HX Qelvaris 실행을 계속할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/web/updatereminder.cpp" line="48"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>question before the first window, Yes and No to answer; keep the line break between the two sentences; &quot;maybe&quot; is the original&apos;s slip for &quot;may be&quot;, translate what it means</extracomment>
        <translation>이 프로그램의 업데이트가 나와 있을 수 있습니다.<byte value="xd"/>업데이트를 확인하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/result/frmabout.cpp" line="57"/>
        <source>HX Qelvaris describes the placement of Uranus in your birth chart. This new planet is also known as the Revolutionary Planet. This sign shows the rebel side of your personality. Copyright Halvexa, all rights reserved.</source>
        <extracomment>about box text, 8 pt wrapped in 399 x 57 px (about 4 lines); &quot;HX Qelvaris&quot; is the program&apos;s name and Halvexa the maker&apos;s, keep both</extracomment>
        <translation>HX Qelvaris는 출생 차트에서 천왕성의 위치를 설명합니다. 이 새로운 행성은 &apos;혁명의 행성&apos;이라고도 불립니다. 천왕성이 있는 별자리는 당신의 반항적인 면을 보여 줍니다. 저작권자 Halvexa. 모든 권리 보유.</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="63"/>
        <source>Click here to visit %1</source>
        <extracomment>link, %1 the forum&apos;s host name (www.halvexa.example); 310 x 13 px, one line of 8 pt</extracomment>
        <translation>여기를 클릭하여 %1 방문</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="66"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>offer, 8 pt bold wrapped in 385 x 45 px (3 lines)</extracomment>
        <translation>재택 창업 기회! 나만의 인터넷 사업으로 온라인 수익을 올리세요. 이 프로그램을 내 웹사이트 브랜드로 제공할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="71"/>
        <source>Click here for more details</source>
        <extracomment>link under the offer, 174 x 13 px, one line of 8 pt, right-aligned</extracomment>
        <translation>자세한 내용은 여기를 클릭</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="82"/>
        <source>&amp;OK</source>
        <extracomment>button, 84 x 23 px, one line of 8 pt bold</extracomment>
        <translation>확인(&amp;O)</translation>
        <extra-keys>frmAbout</extra-keys>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="53"/>
        <source>Uranus in Your Chart is Placed in</source>
        <extracomment>second heading, the sign follows on the line below; 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>당신의 차트에서 천왕성의 위치는</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="78"/>
        <source>Uranus is known as the Rebellion Planet</source>
        <extracomment>first heading, 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>천왕성은 &apos;반항의 행성&apos;으로 불립니다</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="91"/>
        <location filename="../src/result/frmdisplay.cpp" line="118"/>
        <source>&amp;Back</source>
        <extracomment>button back to the main window, 385 x 31 px, one line of 8 pt bold, and the same entry of the File menu</extracomment>
        <translation>돌아가기(&amp;B)</translation>
        <extra-keys>frmDisplay frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="96"/>
        <source>&amp;Exit</source>
        <extracomment>button, 81 x 31 px, one line of 8 pt bold</extracomment>
        <translation>종료(&amp;E)</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="116"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>파일(&amp;F)</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="122"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>종료(&amp;X)</translation>
        <extra-keys>frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="126"/>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu entry; the main window&apos;s has its access key elsewhere</extracomment>
        <translation>소프트웨어 업데이트 확인(&amp;C)</translation>
        <extra-keys>frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="149"/>
        <source>%1 %2. %3</source>
        <extracomment>what a screen reader says of the result window: %1 the second heading, %2 the sign, %3 its description</extracomment>
        <translation>%1 %2. %3</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="102"/>
        <source>HX Qelvaris describes your characteristics based on the placement of Uranus in your birth chart. Uranus is a modern planet which is considered to be the planet of revolution or rebellion. This sign describes the unconventional and radical side of your personality based on the placement of the planet in different signs.</source>
        <extracomment>introduction at the top, centred, 8 pt bold wrapped in 457 x 65 px (about 5 lines); &quot;HX Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>HX Qelvaris는 출생 차트에서 천왕성의 위치를 바탕으로 당신의 성격적 특징을 알려 줍니다. 천왕성은 혁명 또는 반항의 행성으로 여겨지는 현대 행성입니다. 천왕성이 어느 별자리에 있는지에 따라 당신의 개성 중 관습에 얽매이지 않는 급진적인 면이 드러납니다.</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="116"/>
        <location filename="../src/entry/frmmain.cpp" line="192"/>
        <source>Find My &amp;Qelvaris</source>
        <extracomment>the big find button, 401 x 41 px, one line of 9 pt bold, and the same entry of the File menu; &quot;Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>내 Qelvaris 찾기(&amp;Q)</translation>
        <extra-keys>frmMain frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="121"/>
        <source>&amp;Exit</source>
        <extracomment>button, 68 x 31 px, one line of 8 pt bold</extracomment>
        <translation>종료(&amp;E)</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="146"/>
        <source>Name</source>
        <extracomment>heading left of the name box, 37 x 13 px, one line of 8 pt bold</extracomment>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="148"/>
        <source>Date Of Birth</source>
        <extracomment>heading left of the three date lists, 83 x 13 px, one line of 8 pt bold</extracomment>
        <translation>생년월일</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="150"/>
        <source>Date</source>
        <extracomment>heading above the day list (day of the month), 27 x 13 px, one line of 8 pt</extracomment>
        <translation>일</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="152"/>
        <source>Month</source>
        <extracomment>heading above the month list, 40 x 13 px, one line of 8 pt</extracomment>
        <translation>월</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="154"/>
        <source>Year</source>
        <extracomment>heading above the year list, 26 x 13 px, one line of 8 pt</extracomment>
        <translation>년</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="190"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>파일(&amp;F)</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="196"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>종료(&amp;X)</translation>
        <extra-keys>frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="200"/>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu entry; the result window&apos;s has its access key elsewhere</extracomment>
        <translation>소프트웨어 업데이트 확인(&amp;U)</translation>
        <extra-keys>frmMain-help</extra-keys>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="56"/>
        <source>If you have enjoyed this software you will surely be interested in our other Orvane Softwares. From a single software, we have now grown to become the world’s largest resource of orvane softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <extracomment>first paragraph of the other-programs panel (9 pt wrapped in 233 x 257 px together with the second one, about 19 lines in all); &quot;Orvane Softwares&quot; is the suite&apos;s name</extracomment>
        <translation>이 프로그램이 마음에 드셨다면 다른 Orvane Softwares에도 분명 관심이 가실 겁니다. 프로그램 하나로 시작한 저희는 이제 세계 최대의 Orvane 소프트웨어 제공처로 성장했습니다. 점성술, 심령, 타로, 수비학, 오컬트까지 모든 분야의 프로그램을 갖추고 있어 관심사에 따라 폭넓게 고를 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="64"/>
        <source>All the programs in the Orvane Softwares suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <extracomment>second paragraph of the other-programs panel, after the first; keep the blank at its end</extracomment>
        <translation>Orvane Softwares의 모든 프로그램은 간단하고 사용하기 쉽습니다. 재미있을 뿐 아니라 유익한 정보도 가득합니다. 오늘 바로 사용해 보고 친구와 가족에게도 경험을 나눠 주세요. </translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="102"/>
        <source>Orvane Softwares, such as this can be created and maintained only with your support. The best way to support Halvexa is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>이 프로그램과 같은 Orvane Softwares는 여러분의 지원이 있어야만 만들고 유지할 수 있습니다. Halvexa를 돕는 가장 좋은 방법은 %1에 자주 들러 포럼의 토론과 여러 활동에 참여하는 것입니다.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="110"/>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), three times</extracomment>
        <translation>%1에 자주 들러 주세요. 토론과 여러 활동에 참여하여 %1에 힘을 보태 주세요. 여러분이 %1에 꾸준히 들르지 않으면 이 프로그램들을 지원하고 유지할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="118"/>
        <source>%1 is a FREE online discussion forum for all things orvane. To help %1 develop and maintain this software visit Halvexa regularly.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>%1 포럼은 Orvane에 관한 모든 것을 다루는 완전 무료 온라인 토론 공간입니다. %1 포럼이 이 프로그램을 개발하고 유지할 수 있도록 Halvexa에 자주 들러 주세요.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="125"/>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orvane Softwares.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example); the English &quot;activites&quot; is a slip: translate it correctly</extracomment>
        <translation>%1 포럼에 여러분의 도움이 필요합니다. %1에 자주 들러 다양한 토론과 활동에 참여하기만 하면, 저희가 더 많은 Orvane Softwares를 유지하고 개발하는 데 큰 힘이 됩니다.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="175"/>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>link drawn as a check box, one line of 14 pt in 479 x 37 px with the box; %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>지금 바로 %1 방문하기</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="183"/>
        <source>A link: opens the forum&apos;s home page in your web browser. The box does not stay checked.</source>
        <extracomment>what a screen reader says of the check box above; not shown</extracomment>
        <translation>링크: 웹 브라우저에서 포럼 홈페이지를 엽니다. 확인란은 선택된 상태로 남지 않습니다.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="188"/>
        <source>E&amp;xit</source>
        <extracomment>button that ends the program, 83 x 25 px, one line of 8 pt bold</extracomment>
        <translation>종료(&amp;X)</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="196"/>
        <source>Download Orvane Softwares</source>
        <extracomment>caption of the other-programs panel, one line of 10 pt bold in 249 px</extracomment>
        <translation>Orvane Softwares 다운로드</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="204"/>
        <source>Click Here To Visit Orvane Softwares</source>
        <extracomment>link at the foot of the other-programs panel, one line of 9 pt bold in 244 px (the font shrinks down to 6 pt to fit)</extracomment>
        <translation>Orvane Softwares 사이트 바로 가기</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="229"/>
        <source>Refer A Friend</source>
        <extracomment>caption of the refer-a-friend panel, one line of 10 pt bold in 471 px</extracomment>
        <translation>친구에게 추천하기</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="246"/>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>button that sends the form, 225 x 19 px, one line of 8 pt bold</extracomment>
        <translation>지금 친구에게 추천(&amp;N)</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="37"/>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>message box text: a blank was typed in an e-mail field</extracomment>
        <translation>이메일 주소에는 공백을 넣을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="62"/>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>message box text: both e-mail fields hold the same text</extracomment>
        <translation>서로 다른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="68"/>
        <source>Please Enter Proper Email Address</source>
        <extracomment>message box text: an e-mail field lacks &quot;@&quot; or &quot;.&quot;</extracomment>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="76"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the form&apos;s name field is empty</extracomment>
        <translation>이름을 입력하세요.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="79"/>
        <source>Please Enter Your Message</source>
        <extracomment>message box text: the form&apos;s message field is empty</extracomment>
        <translation>메시지를 입력하세요.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="82"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>message box text: the field of the friend&apos;s name is empty</extracomment>
        <translation>친구의 이름을 입력하세요.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="32"/>
        <source>Your Name</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s name field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>내 이름</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="34"/>
        <source>Your Email Address</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s e-mail field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>내 이메일 주소</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="36"/>
        <source>Friend&apos;s Name</source>
        <extracomment>placeholder in the field of the friend&apos;s name, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>친구 이름</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="38"/>
        <source>Friend&apos;s Email Address</source>
        <extracomment>placeholder in the field of the friend&apos;s e-mail address, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>친구 이메일 주소</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="40"/>
        <source>Your Message</source>
        <extracomment>placeholder in the message field, a text box kept out of sight</extracomment>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>startUp</name>
    <message>
        <location filename="../src/app/startup.cpp" line="30"/>
        <source>Application is already running</source>
        <extracomment>message box text: the program was started a second time while it runs</extracomment>
        <translation>프로그램이 이미 실행 중입니다.</translation>
    </message>
</context>
</TS>
