<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BirthData</name>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="28"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the name box is empty</extracomment>
        <translation>お名前を入力してください。</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="33"/>
        <source>Please Enter Correct Date of Birth!</source>
        <extracomment>message box text: 30 or 31 February was chosen; the English form differs from the next message by one space only, keep a translation that reads well</extracomment>
        <translation>正しい生年月日を入力してください。</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="37"/>
        <source>Please Enter Correct Date of Birth !</source>
        <extracomment>message box text: the 31st of a month with 30 days was chosen</extracomment>
        <translation>正しい生年月日を入力してください。</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="41"/>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>message box text: 29 February of a year that is not a leap year</extracomment>
        <translation>正しい日付または月を入力してください。</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="48"/>
        <source>Please Enter only Letters</source>
        <extracomment>message box text: a key other than a letter or a blank was typed in the name box</extracomment>
        <translation>文字のみ入力してください。数字や記号は入力できません。</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <location filename="../src/sign/ingresstable.h" line="23"/>
        <source>January</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>1月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="25"/>
        <source>February</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>2月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="27"/>
        <source>March</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>3月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="29"/>
        <source>April</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>4月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="31"/>
        <source>May</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>5月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="33"/>
        <source>June</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>6月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="35"/>
        <source>July</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>7月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="37"/>
        <source>August</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>8月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="39"/>
        <source>September</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>9月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="41"/>
        <source>October</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>10月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="43"/>
        <source>November</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>11月</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="45"/>
        <source>December</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>OutreachMenus</name>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="36"/>
        <source>&amp;Help</source>
        <extracomment>menu bar entry of the main and the result window</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="40"/>
        <source>&amp;Online Help</source>
        <extracomment>Help menu entry: opens the help page in the browser</extracomment>
        <translation>オンラインヘルプ(&amp;O)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="43"/>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu entry: opens the maker&apos;s home page in the browser</extracomment>
        <translation>公式サイトへ(&amp;V)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="49"/>
        <source>&amp;About Software</source>
        <extracomment>Help menu entry: opens the about box</extracomment>
        <translation>このソフトについて(&amp;A)</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="55"/>
        <source>&amp;Donate</source>
        <extracomment>menu bar entry that opens the donation page in the browser</extracomment>
        <translation>寄付(&amp;D)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="59"/>
        <source>Make Money &amp;Online</source>
        <extracomment>menu bar entry, always greyed out</extracomment>
        <translation>ネットで稼ぐ(&amp;O)</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <location filename="../src/web/promotion.cpp" line="20"/>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit %1 Now</source>
        <extracomment>link across the top of the main and the result window, 9 pt bold underlined, centred in 454 x 29 px (2 lines); %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>Orvane で人気 No.1 のオンライン掲示板。Orvane のことならすべてここに。今すぐ %1 へ！</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="30"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines); &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the English spacing slips are the original&apos;s, write the translation correctly</extracomment>
        <translation>このソフトをあなたのサイト名入りで配布しませんか。ファンとアクセスが増えます。ここにサイト名とリンクを表示できます。詳細は「ヘルプ」で。共同ブランドの詳細はここをクリック。</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="39"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines)</extracomment>
        <translation>在宅ビジネスのチャンス。ネットで自分のビジネスを始めて収入を得ませんか。このソフトをあなたのサイトのブランドで提供できます。詳しくはここをクリック。</translation>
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
        <translation>あなたは自分の考えを強く信じ、それを世の中に認めさせるためなら全力を尽くします。そのためには極端な手段に訴えることもあるでしょう。その姿勢が行き過ぎないよう気をつけて。考え方がやや偏りがちなところもあります。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="27"/>
        <source>This may not be a very comfortable placement. Uranus represents change and Taurus prefers stability. So you may either run after material possessions and save for the rainy day or live life not caring about the future. You may be very obstinate and inflexible with your views or not at all certain about anything. If you are able to have the right balance between the two, you can live a completely enjoyable and practical life.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>あまり居心地のよい配置とは言えないかもしれません。天王星は変化を表し、牡牛座は安定を好むからです。そのため、物質的な豊かさを追い求めて将来に備えるか、先のことなど気にせずに生きるか、両極端になりがちです。自分の意見に固執して融通がきかないか、逆に何事にも確信が持てないこともあるでしょう。この二つのバランスをうまく取れれば、心から楽しく、地に足のついた人生を送れます。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="36"/>
        <source>This is a great combination and will make you a very lively person full of enthusiasm and ideas. But you may also jump into things without giving a second thought. Be careful of stress and nervous energy. Try different relaxation techniques.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>とてもよい組み合わせで、熱意とアイデアにあふれた、生き生きとした人になるでしょう。ただし、よく考えずに物事に飛び込んでしまうこともあります。ストレスや神経の高ぶりには気をつけて。いろいろなリラックス法を試してみましょう。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="43"/>
        <source>You may rebel against very specific things. This may have to do specially with your family as you would like to bring up your kinds in a totally different ay than you have been brought up. You may be imaginative and creative in your thinking. But the cold logical thinking of Uranus may affect the emotions of a Cancer. So you will need to learn to relax and enjoy the positive aspects of both.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>あなたの反抗心は、ごく限られた事柄に向かうかもしれません。特に家族に関することが多く、自分が育てられたのとはまったく違うやり方で子どもを育てたいと考えるでしょう。想像力が豊かで、発想も創造的です。ただ、天王星の冷静で論理的な思考が、蟹座の繊細な感情を揺さぶることもあります。肩の力を抜き、両方のよい面を楽しめるようになりましょう。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="52"/>
        <source>This signifies power and leadership. You will be good at drama and public speaking. But this can also make you seem cold and calculative to others. You are physically very active and are very innovative in your thinking.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>力とリーダーシップを表す配置です。演技や人前で話すことが得意でしょう。その一方で、周りからは冷たく計算高い人に見られることもあります。体を動かすことが大好きで、考え方もとても革新的です。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="59"/>
        <source>This combination may not be too great. But you can make peace. You will have issues with all mundane things and will accept changes only if they are made on your terms. Uranus is full of original ideas while Virgo prefers to go the conventional way. You will need to find the right balance and learn to relax.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>あまり相性のよい組み合わせではないかもしれませんが、折り合いをつけることはできます。日常のささいな事柄にいちいち引っかかりやすく、変化は自分の条件どおりに進む場合にしか受け入れません。天王星は独創的なアイデアにあふれ、乙女座は昔ながらのやり方を好みます。うまくバランスを取り、肩の力を抜くことを覚えましょう。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="67"/>
        <source>You can be a very loving and caring person but scared to make a commitment. You will make innovative discoveries in your relationships and generally be very well socially accepted. You will have to learn to compromise to maintain good relationships.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>とても愛情深く思いやりのある人ですが、一歩踏み込んだ関係に進むことをためらいがちです。人間関係の中で新しい発見をし、周りからもおおむね好意的に受け入れられるでしょう。よい関係を保つには、歩み寄ることを覚える必要があります。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="74"/>
        <source>This may be a time for a total makeover. You may change yourself for the better and be happy about it. You are very independent and courageous. You are careful not to display your feelings. You are always ready to try out the forbidden stuff, be it sex or drugs.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>自分を根本から生まれ変わらせる時期なのかもしれません。よりよい自分へと変わり、その変化を喜べるでしょう。とても自立心が強く、勇敢な人です。自分の感情を表に出さないよう用心しています。性であれ薬物であれ、禁じられたものをいつでも試してみたくなるところがあります。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="81"/>
        <source>You are always looking for innovative and original ideas and fascinated by technology. You are an optimist and always out to find unconventional ways to do well to others. You love long journeys and exploration trips.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>いつも斬新で独創的なアイデアを探し求め、テクノロジーに心を奪われます。楽天家で、型にはまらない方法で人の役に立とうとする人です。長い旅や探検の旅が大好きです。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="88"/>
        <source>This may be a conflicting match. Your originality may conflict with your conventional approach. But if you can find a practical mid way approach then you can do a lot of good to society.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>葛藤を生みやすい組み合わせかもしれません。あなたの独創性が、堅実で保守的なやり方とぶつかることがあります。けれども、現実的な中間の道を見つけられれば、社会に大きく貢献できるでしょう。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="95"/>
        <source>You prefer to make your own path rather than walk along the trodden path however correct it might be. You will be willing to help others and work hard towards achieving it. You will be innovative and able to express yourself very well.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>どれほど正しくても、踏み固められた道を歩くより、自分で道を切り開くことを好みます。人の力になることをいとわず、そのための努力を惜しみません。革新的で、自分をとても上手に表現できる人です。</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="102"/>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>理想主義的な組み合わせで、物事に偏りのない態度で向き合えるでしょう。想像力と革新性に支えられた先見の明があります。人道的で思いやりのある性格です。ただし、頼りにされているときに言い訳をして逃げないよう気をつけましょう。</translation>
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
        <translation>牡牛座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="13"/>
        <source>Gemini</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>双子座</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="15"/>
        <source>Cancer</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>蟹座</translation>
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
        <translation>乙女座</translation>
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
        <translation>蠍座</translation>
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
        <translation>山羊座</translation>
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
        <translation>魚座</translation>
    </message>
</context>
<context>
    <name>ToolkitMessageFilter</name>
    <message>
        <location filename="../src/platform/toolkitmessages.cpp" line="49"/>
        <source>the toolkit stopped</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot go on and the toolkit gave no reason</extracomment>
        <translation>ツールキットが停止しました</translation>
    </message>
    <message>
        <location filename="../src/app/languages.cpp" line="31"/>
        <source>HX Qelvaris cannot go on: %1</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot start or go on; %1 is the reason in the toolkit&apos;s own English words, such as &quot;could not connect to display :0&quot;</extracomment>
        <translation>HX Qelvaris の実行を続行できません：%1</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/web/updatereminder.cpp" line="48"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>question before the first window, Yes and No to answer; keep the line break between the two sentences; &quot;maybe&quot; is the original&apos;s slip for &quot;may be&quot;, translate what it means</extracomment>
        <translation>このソフトウェアの更新版が公開されているかもしれません。<byte value="xd"/>更新を確認しますか？</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/result/frmabout.cpp" line="57"/>
        <source>HX Qelvaris describes the placement of Uranus in your birth chart. This new planet is also known as the Revolutionary Planet. This sign shows the rebel side of your personality. Copyright Halvexa, all rights reserved.</source>
        <extracomment>about box text, 8 pt wrapped in 399 x 57 px (about 4 lines); &quot;HX Qelvaris&quot; is the program&apos;s name and Halvexa the maker&apos;s, keep both</extracomment>
        <translation>HX Qelvaris は、あなたの出生図における天王星の位置を解説します。近代に発見されたこの惑星は「革命の星」とも呼ばれ、そのサインはあなたの反逆的な一面を表します。著作権は Halvexa に帰属します。無断転載を禁じます。</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="63"/>
        <source>Click here to visit %1</source>
        <extracomment>link, %1 the forum&apos;s host name (www.halvexa.example); 310 x 13 px, one line of 8 pt</extracomment>
        <translation>ここをクリックして %1 へ</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="66"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>offer, 8 pt bold wrapped in 385 x 45 px (3 lines)</extracomment>
        <translation>在宅ビジネスのチャンス。ネットで自分のビジネスを始めて収入を得ませんか。このソフトをあなたのサイトのブランドで提供できます。</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="71"/>
        <source>Click here for more details</source>
        <extracomment>link under the offer, 174 x 13 px, one line of 8 pt, right-aligned</extracomment>
        <translation>詳しくはここをクリック</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="82"/>
        <source>&amp;OK</source>
        <extracomment>button, 84 x 23 px, one line of 8 pt bold</extracomment>
        <translation>&amp;OK</translation>
        <extra-keys>frmAbout</extra-keys>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="53"/>
        <source>Uranus in Your Chart is Placed in</source>
        <extracomment>second heading, the sign follows on the line below; 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>あなたの出生図で天王星があるサインは</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="78"/>
        <source>Uranus is known as the Rebellion Planet</source>
        <extracomment>first heading, 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>天王星は「反逆の星」と呼ばれています</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="91"/>
        <location filename="../src/result/frmdisplay.cpp" line="118"/>
        <source>&amp;Back</source>
        <extracomment>button back to the main window, 385 x 31 px, one line of 8 pt bold, and the same entry of the File menu</extracomment>
        <translation>戻る(&amp;B)</translation>
        <extra-keys>frmDisplay frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="96"/>
        <source>&amp;Exit</source>
        <extracomment>button, 81 x 31 px, one line of 8 pt bold</extracomment>
        <translation>終了(&amp;E)</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="116"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>ファイル(&amp;F)</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="122"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>終了(&amp;X)</translation>
        <extra-keys>frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="126"/>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu entry; the main window&apos;s has its access key elsewhere</extracomment>
        <translation>ソフトウェアの更新を確認(&amp;C)</translation>
        <extra-keys>frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="149"/>
        <source>%1 %2. %3</source>
        <extracomment>what a screen reader says of the result window: %1 the second heading, %2 the sign, %3 its description</extracomment>
        <translation>%1 %2。%3</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="102"/>
        <source>HX Qelvaris describes your characteristics based on the placement of Uranus in your birth chart. Uranus is a modern planet which is considered to be the planet of revolution or rebellion. This sign describes the unconventional and radical side of your personality based on the placement of the planet in different signs.</source>
        <extracomment>introduction at the top, centred, 8 pt bold wrapped in 457 x 65 px (about 5 lines); &quot;HX Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>HX Qelvaris は、出生図（ホロスコープ）の天王星の位置から、あなたの特徴を読み解きます。天王星は近代に発見された惑星で、革命や反逆の星とされています。天王星がどのサインにあるかによって、あなたの個性の型破りで過激な一面がわかります。</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="116"/>
        <location filename="../src/entry/frmmain.cpp" line="192"/>
        <source>Find My &amp;Qelvaris</source>
        <extracomment>the big find button, 401 x 41 px, one line of 9 pt bold, and the same entry of the File menu; &quot;Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>Qelvaris を調べる(&amp;Q)</translation>
        <extra-keys>frmMain frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="121"/>
        <source>&amp;Exit</source>
        <extracomment>button, 68 x 31 px, one line of 8 pt bold</extracomment>
        <translation>終了(&amp;E)</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="146"/>
        <source>Name</source>
        <extracomment>heading left of the name box, 37 x 13 px, one line of 8 pt bold</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="148"/>
        <source>Date Of Birth</source>
        <extracomment>heading left of the three date lists, 83 x 13 px, one line of 8 pt bold</extracomment>
        <translation>生年月日</translation>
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
        <translation>ファイル(&amp;F)</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="196"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>終了(&amp;X)</translation>
        <extra-keys>frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="200"/>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu entry; the result window&apos;s has its access key elsewhere</extracomment>
        <translation>ソフトウェアの更新を確認(&amp;U)</translation>
        <extra-keys>frmMain-help</extra-keys>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="56"/>
        <source>If you have enjoyed this software you will surely be interested in our other Orvane Softwares. From a single software, we have now grown to become the world’s largest resource of orvane softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <extracomment>first paragraph of the other-programs panel (9 pt wrapped in 233 x 257 px together with the second one, about 19 lines in all); &quot;Orvane Softwares&quot; is the suite&apos;s name</extracomment>
        <translation>このソフトを気に入っていただけたなら、Orvane Softwares のほかのソフトにもきっと興味を持っていただけるはずです。ひとつのソフトから始まった私たちは、今では世界最大の Orvane ソフトウェアの提供元へと成長しました。占星術、サイキック、タロット、数秘術、オカルトなど、あらゆる分野のプログラムをそろえているので、興味に合わせて幅広く選べます。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="64"/>
        <source>All the programs in the Orvane Softwares suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <extracomment>second paragraph of the other-programs panel, after the first; keep the blank at its end</extracomment>
        <translation>Orvane Softwares のプログラムは、どれもシンプルで使いやすいものばかり。楽しいだけでなく、役に立つ情報も満載です。今すぐ試して、その感想を友だちや家族にも伝えてください。 </translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="102"/>
        <source>Orvane Softwares, such as this can be created and maintained only with your support. The best way to support Halvexa is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>このような Orvane Softwares のソフトは、あなたの支えがあってこそ開発・維持できます。Halvexa を応援するいちばんの方法は、%1 を定期的に訪れて、掲示板での議論やさまざまな活動に参加することです。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="110"/>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), three times</extracomment>
        <translation>%1 を定期的に訪れて、議論やさまざまな活動に参加し、%1 を応援してください。あなたが %1 を定期的に訪れてくれなければ、これらのソフトウェアを維持していくことはできません。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="118"/>
        <source>%1 is a FREE online discussion forum for all things orvane. To help %1 develop and maintain this software visit Halvexa regularly.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>%1 は、Orvane に関するあらゆる話題を扱う無料のオンライン掲示板です。%1 がこのソフトウェアを開発・維持していけるよう、Halvexa を定期的に訪れてください。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="125"/>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orvane Softwares.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example); the English &quot;activites&quot; is a slip: translate it correctly</extracomment>
        <translation>%1 にはあなたの力が必要です。%1 を定期的に訪れて、さまざまな議論や活動に参加するだけで、私たちがより多くの Orvane Softwares のソフトを維持・開発する力になります。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="175"/>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>link drawn as a check box, one line of 14 pt in 479 x 37 px with the box; %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>今すぐ %1 にアクセス</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="183"/>
        <source>A link: opens the forum&apos;s home page in your web browser. The box does not stay checked.</source>
        <extracomment>what a screen reader says of the check box above; not shown</extracomment>
        <translation>リンクです。掲示板のホームページをウェブブラウザーで開きます。チェックボックスはオンのままにはなりません。</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="188"/>
        <source>E&amp;xit</source>
        <extracomment>button that ends the program, 83 x 25 px, one line of 8 pt bold</extracomment>
        <translation>終了(&amp;X)</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="196"/>
        <source>Download Orvane Softwares</source>
        <extracomment>caption of the other-programs panel, one line of 10 pt bold in 249 px</extracomment>
        <translation>Orvane Softwares ダウンロード</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="204"/>
        <source>Click Here To Visit Orvane Softwares</source>
        <extracomment>link at the foot of the other-programs panel, one line of 9 pt bold in 244 px (the font shrinks down to 6 pt to fit)</extracomment>
        <translation>Orvane Softwares のサイトはこちら</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="229"/>
        <source>Refer A Friend</source>
        <extracomment>caption of the refer-a-friend panel, one line of 10 pt bold in 471 px</extracomment>
        <translation>友だちに紹介</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="246"/>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>button that sends the form, 225 x 19 px, one line of 8 pt bold</extracomment>
        <translation>今すぐ友だちに紹介(&amp;N)</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="37"/>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>message box text: a blank was typed in an e-mail field</extracomment>
        <translation>メールアドレスにスペースは使えません。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="62"/>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>message box text: both e-mail fields hold the same text</extracomment>
        <translation>それぞれ異なるメールアドレスを入力してください。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="68"/>
        <source>Please Enter Proper Email Address</source>
        <extracomment>message box text: an e-mail field lacks &quot;@&quot; or &quot;.&quot;</extracomment>
        <translation>正しいメールアドレスを入力してください。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="76"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the form&apos;s name field is empty</extracomment>
        <translation>お名前を入力してください。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="79"/>
        <source>Please Enter Your Message</source>
        <extracomment>message box text: the form&apos;s message field is empty</extracomment>
        <translation>メッセージを入力してください。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="82"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>message box text: the field of the friend&apos;s name is empty</extracomment>
        <translation>友だちの名前を入力してください。</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="32"/>
        <source>Your Name</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s name field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="34"/>
        <source>Your Email Address</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s e-mail field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>あなたのメールアドレス</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="36"/>
        <source>Friend&apos;s Name</source>
        <extracomment>placeholder in the field of the friend&apos;s name, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>友だちの名前</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="38"/>
        <source>Friend&apos;s Email Address</source>
        <extracomment>placeholder in the field of the friend&apos;s e-mail address, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>友だちのメールアドレス</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="40"/>
        <source>Your Message</source>
        <extracomment>placeholder in the message field, a text box kept out of sight</extracomment>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>startUp</name>
    <message>
        <location filename="../src/app/startup.cpp" line="30"/>
        <source>Application is already running</source>
        <extracomment>message box text: the program was started a second time while it runs</extracomment>
        <translation>アプリケーションはすでに起動しています。</translation>
    </message>
</context>
</TS>
