<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>BirthData</name>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="28"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the name box is empty</extracomment>
        <translation>Vui lòng nhập tên của bạn.</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="33"/>
        <source>Please Enter Correct Date of Birth!</source>
        <extracomment>message box text: 30 or 31 February was chosen; the English form differs from the next message by one space only, keep a translation that reads well</extracomment>
        <translation>Vui lòng nhập đúng ngày sinh!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="37"/>
        <source>Please Enter Correct Date of Birth !</source>
        <extracomment>message box text: the 31st of a month with 30 days was chosen</extracomment>
        <translation>Vui lòng nhập đúng ngày sinh!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="41"/>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>message box text: 29 February of a year that is not a leap year</extracomment>
        <translation>Vui lòng nhập đúng ngày hoặc tháng!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="48"/>
        <source>Please Enter only Letters</source>
        <extracomment>message box text: a key other than a letter or a blank was typed in the name box</extracomment>
        <translation>Vui lòng chỉ nhập chữ cái.</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <location filename="../src/sign/ingresstable.h" line="23"/>
        <source>January</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 1</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="25"/>
        <source>February</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 2</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="27"/>
        <source>March</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 3</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="29"/>
        <source>April</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 4</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="31"/>
        <source>May</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 5</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="33"/>
        <source>June</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 6</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="35"/>
        <source>July</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 7</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="37"/>
        <source>August</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 8</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="39"/>
        <source>September</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 9</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="41"/>
        <source>October</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 10</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="43"/>
        <source>November</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 11</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="45"/>
        <source>December</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>Tháng 12</translation>
    </message>
</context>
<context>
    <name>OutreachMenus</name>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="36"/>
        <source>&amp;Help</source>
        <extracomment>menu bar entry of the main and the result window</extracomment>
        <translation>Trợ &amp;giúp</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="40"/>
        <source>&amp;Online Help</source>
        <extracomment>Help menu entry: opens the help page in the browser</extracomment>
        <translation>&amp;Trợ giúp trực tuyến</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="43"/>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu entry: opens the maker&apos;s home page in the browser</extracomment>
        <translation>Ghé thăm trang &amp;web của chúng tôi</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="49"/>
        <source>&amp;About Software</source>
        <extracomment>Help menu entry: opens the about box</extracomment>
        <translation>Giới thiệu phần &amp;mềm</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="55"/>
        <source>&amp;Donate</source>
        <extracomment>menu bar entry that opens the donation page in the browser</extracomment>
        <translation>Ủng &amp;hộ</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="59"/>
        <source>Make Money &amp;Online</source>
        <extracomment>menu bar entry, always greyed out</extracomment>
        <translation>&amp;Kiếm tiền trực tuyến</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <location filename="../src/web/promotion.cpp" line="20"/>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit %1 Now</source>
        <extracomment>link across the top of the main and the result window, 9 pt bold underlined, centred in 454 x 29 px (2 lines); %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>Diễn đàn Orvane được yêu thích nhất, nguồn thông tin tốt nhất về mọi mặt của Orvane. Ghé thăm %1 ngay!</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="30"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines); &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the English spacing slips are the original&apos;s, write the translation correctly</extracomment>
        <translation>Gắn thương hiệu trang của bạn lên phần mềm này, tăng độ gắn bó và lượt truy cập. Đặt tên và liên kết trang tại đây. Xem “Trợ giúp”. Nhấp để biết thêm về đồng thương hiệu.</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="39"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines)</extracomment>
        <translation>Cơ hội kinh doanh tại nhà. Tự kinh doanh trên Internet và kiếm tiền trực tuyến. Nhận phần mềm này mang trọn thương hiệu trang web của bạn. Nhấp vào đây để xem chi tiết.</translation>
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
        <translation>Bạn tin tưởng mạnh mẽ vào ý tưởng của mình và sẽ dốc hết sức để thế giới nhận ra chúng. Để đạt được điều đó, bạn có thể dùng đến cả những biện pháp cực đoan. Hãy cẩn thận, đừng để thái độ này trở nên cố hữu. Cách nghĩ của bạn có thể hơi thiên kiến.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="27"/>
        <source>This may not be a very comfortable placement. Uranus represents change and Taurus prefers stability. So you may either run after material possessions and save for the rainy day or live life not caring about the future. You may be very obstinate and inflexible with your views or not at all certain about anything. If you are able to have the right balance between the two, you can live a completely enjoyable and practical life.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Đây có thể không phải là một vị trí dễ chịu. Sao Thiên Vương tượng trưng cho sự thay đổi, còn Kim Ngưu lại thích sự ổn định. Vì vậy, hoặc bạn chạy theo của cải vật chất và tích cóp phòng khi khó khăn, hoặc bạn sống chẳng bận tâm đến tương lai. Bạn có thể rất bướng bỉnh, cứng nhắc trong quan điểm, hoặc chẳng chắc chắn về điều gì. Nếu giữ được cân bằng giữa hai thái cực, bạn sẽ có một cuộc sống thật vui vẻ mà vẫn thiết thực.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="36"/>
        <source>This is a great combination and will make you a very lively person full of enthusiasm and ideas. But you may also jump into things without giving a second thought. Be careful of stress and nervous energy. Try different relaxation techniques.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Đây là một sự kết hợp tuyệt vời, khiến bạn trở thành người rất sôi nổi, tràn đầy nhiệt huyết và ý tưởng. Nhưng bạn cũng có thể lao vào việc gì đó mà không suy nghĩ kỹ. Hãy cẩn thận với căng thẳng và sự bồn chồn. Hãy thử nhiều cách thư giãn khác nhau.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="43"/>
        <source>You may rebel against very specific things. This may have to do specially with your family as you would like to bring up your kinds in a totally different ay than you have been brought up. You may be imaginative and creative in your thinking. But the cold logical thinking of Uranus may affect the emotions of a Cancer. So you will need to learn to relax and enjoy the positive aspects of both.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Sự nổi loạn của bạn có thể nhắm vào những điều rất cụ thể, nhất là chuyện gia đình: bạn muốn nuôi dạy con cái theo cách hoàn toàn khác với cách mình từng được nuôi dạy. Bạn có óc tưởng tượng phong phú và tư duy sáng tạo. Nhưng lối tư duy logic lạnh lùng của sao Thiên Vương có thể ảnh hưởng đến cảm xúc của Cự Giải. Vì vậy, bạn cần học cách thư giãn và tận hưởng mặt tích cực của cả hai.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="52"/>
        <source>This signifies power and leadership. You will be good at drama and public speaking. But this can also make you seem cold and calculative to others. You are physically very active and are very innovative in your thinking.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Vị trí này tượng trưng cho quyền lực và khả năng lãnh đạo. Bạn có năng khiếu diễn xuất và nói trước đám đông. Nhưng điều này cũng có thể khiến người khác thấy bạn lạnh lùng và toan tính. Bạn rất năng động về thể chất và có lối tư duy rất đổi mới.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="59"/>
        <source>This combination may not be too great. But you can make peace. You will have issues with all mundane things and will accept changes only if they are made on your terms. Uranus is full of original ideas while Virgo prefers to go the conventional way. You will need to find the right balance and learn to relax.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Sự kết hợp này có thể không thật suôn sẻ, nhưng bạn có thể hòa hợp với nó. Bạn dễ gặp rắc rối với mọi chuyện đời thường và chỉ chấp nhận thay đổi khi nó diễn ra theo điều kiện của bạn. Sao Thiên Vương đầy ý tưởng độc đáo, còn Xử Nữ lại thích đi theo lối truyền thống. Bạn cần tìm được sự cân bằng phù hợp và học cách thư giãn.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="67"/>
        <source>You can be a very loving and caring person but scared to make a commitment. You will make innovative discoveries in your relationships and generally be very well socially accepted. You will have to learn to compromise to maintain good relationships.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Bạn có thể là người rất giàu tình yêu thương và chu đáo, nhưng lại ngại cam kết. Bạn sẽ có những khám phá mới mẻ trong các mối quan hệ và nhìn chung được xã hội đón nhận rất tốt. Bạn cần học cách thỏa hiệp để giữ gìn những mối quan hệ tốt đẹp.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="74"/>
        <source>This may be a time for a total makeover. You may change yourself for the better and be happy about it. You are very independent and courageous. You are careful not to display your feelings. You are always ready to try out the forbidden stuff, be it sex or drugs.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Đây có thể là lúc để lột xác hoàn toàn. Bạn có thể thay đổi bản thân theo hướng tốt hơn và hạnh phúc vì điều đó. Bạn rất độc lập và can đảm. Bạn cẩn trọng, không để lộ cảm xúc của mình. Bạn luôn sẵn sàng thử những điều cấm kỵ, dù là tình dục hay ma túy.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="81"/>
        <source>You are always looking for innovative and original ideas and fascinated by technology. You are an optimist and always out to find unconventional ways to do well to others. You love long journeys and exploration trips.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Bạn luôn tìm kiếm những ý tưởng mới mẻ, độc đáo và say mê công nghệ. Bạn là người lạc quan và luôn tìm những cách khác thường để làm điều tốt cho người khác. Bạn yêu thích những chuyến đi xa và những chuyến thám hiểm.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="88"/>
        <source>This may be a conflicting match. Your originality may conflict with your conventional approach. But if you can find a practical mid way approach then you can do a lot of good to society.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Đây có thể là một sự kết hợp đầy mâu thuẫn. Tính độc đáo của bạn có thể xung đột với lối tiếp cận truyền thống của chính bạn. Nhưng nếu tìm được một con đường trung dung thiết thực, bạn có thể làm được nhiều điều tốt cho xã hội.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="95"/>
        <source>You prefer to make your own path rather than walk along the trodden path however correct it might be. You will be willing to help others and work hard towards achieving it. You will be innovative and able to express yourself very well.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Bạn thích tự mở lối đi riêng hơn là đi theo lối mòn, dù lối mòn ấy có đúng đến đâu. Bạn sẵn lòng giúp đỡ người khác và nỗ lực hết mình vì điều đó. Bạn giàu sáng kiến và có khả năng thể hiện bản thân rất tốt.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="102"/>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>Đây là một sự kết hợp mang tính lý tưởng, giúp bạn tiếp cận vấn đề với thái độ khách quan. Bạn có tầm nhìn xa, đi cùng trí tưởng tượng và óc đổi mới. Bạn có bản tính nhân ái. Nhưng hãy cẩn thận, đừng viện cớ thoái thác khi người khác cần đến bạn.</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="9"/>
        <source>Aries</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Bạch Dương</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="11"/>
        <source>Taurus</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Kim Ngưu</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="13"/>
        <source>Gemini</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Song Tử</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="15"/>
        <source>Cancer</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Cự Giải</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="17"/>
        <source>Leo</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Sư Tử</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="19"/>
        <source>Virgo</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Xử Nữ</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="21"/>
        <source>Libra</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Thiên Bình</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="23"/>
        <source>Scorpio</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Thiên Yết</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="25"/>
        <source>Sagittarius</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Nhân Mã</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="27"/>
        <source>Capricorn</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Ma Kết</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="29"/>
        <source>Aquarius</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Bảo Bình</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="31"/>
        <source>Pisces</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>Song Ngư</translation>
    </message>
</context>
<context>
    <name>ToolkitMessageFilter</name>
    <message>
        <location filename="../src/platform/toolkitmessages.cpp" line="49"/>
        <source>the toolkit stopped</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot go on and the toolkit gave no reason</extracomment>
        <translation>bộ công cụ giao diện đã dừng</translation>
    </message>
    <message>
        <location filename="../src/app/languages.cpp" line="31"/>
        <source>HX Qelvaris cannot go on: %1</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot start or go on; %1 is the reason in the toolkit&apos;s own English words, such as &quot;could not connect to display :0&quot;</extracomment>
        <translation>HX Qelvaris không thể tiếp tục: %1</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/web/updatereminder.cpp" line="48"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>question before the first window, Yes and No to answer; keep the line break between the two sentences; &quot;maybe&quot; is the original&apos;s slip for &quot;may be&quot;, translate what it means</extracomment>
        <translation>Có thể đã có bản cập nhật cho phần mềm này.<byte value="xd"/>Bạn có muốn kiểm tra bản cập nhật không?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/result/frmabout.cpp" line="57"/>
        <source>HX Qelvaris describes the placement of Uranus in your birth chart. This new planet is also known as the Revolutionary Planet. This sign shows the rebel side of your personality. Copyright Halvexa, all rights reserved.</source>
        <extracomment>about box text, 8 pt wrapped in 399 x 57 px (about 4 lines); &quot;HX Qelvaris&quot; is the program&apos;s name and Halvexa the maker&apos;s, keep both</extracomment>
        <translation>HX Qelvaris mô tả vị trí của sao Thiên Vương trong bản đồ sao của bạn. Hành tinh mới này còn được gọi là Hành tinh Cách mạng. Cung của nó cho thấy mặt nổi loạn trong tính cách của bạn. Bản quyền thuộc về Halvexa, bảo lưu mọi quyền.</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="63"/>
        <source>Click here to visit %1</source>
        <extracomment>link, %1 the forum&apos;s host name (www.halvexa.example); 310 x 13 px, one line of 8 pt</extracomment>
        <translation>Nhấp vào đây để truy cập %1</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="66"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>offer, 8 pt bold wrapped in 385 x 45 px (3 lines)</extracomment>
        <translation>Cơ hội kinh doanh tại nhà. Tự kinh doanh trên Internet và kiếm tiền trực tuyến. Nhận phần mềm này mang trọn thương hiệu trang web của bạn.</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="71"/>
        <source>Click here for more details</source>
        <extracomment>link under the offer, 174 x 13 px, one line of 8 pt, right-aligned</extracomment>
        <translation>Nhấp vào đây để xem chi tiết</translation>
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
        <translation>Sao Thiên Vương của bạn nằm ở cung</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="78"/>
        <source>Uranus is known as the Rebellion Planet</source>
        <extracomment>first heading, 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>Sao Thiên Vương được gọi là Hành tinh Nổi loạn</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="91"/>
        <location filename="../src/result/frmdisplay.cpp" line="118"/>
        <source>&amp;Back</source>
        <extracomment>button back to the main window, 385 x 31 px, one line of 8 pt bold, and the same entry of the File menu</extracomment>
        <translation>&amp;Quay lại</translation>
        <extra-keys>frmDisplay frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="96"/>
        <source>&amp;Exit</source>
        <extracomment>button, 81 x 31 px, one line of 8 pt bold</extracomment>
        <translation>Th&amp;oát</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="116"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>&amp;Tệp</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="122"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>&amp;Thoát</translation>
        <extra-keys>frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="126"/>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu entry; the main window&apos;s has its access key elsewhere</extracomment>
        <translation>Kiểm tra &amp;cập nhật phần mềm</translation>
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
        <translation>HX Qelvaris mô tả tính cách của bạn dựa trên vị trí của sao Thiên Vương trong bản đồ sao của bạn. Sao Thiên Vương là một hành tinh hiện đại, được xem là hành tinh của cách mạng và nổi loạn. Vị trí của nó trong các cung cho thấy khía cạnh khác thường và cấp tiến trong tính cách của bạn.</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="116"/>
        <location filename="../src/entry/frmmain.cpp" line="192"/>
        <source>Find My &amp;Qelvaris</source>
        <extracomment>the big find button, 401 x 41 px, one line of 9 pt bold, and the same entry of the File menu; &quot;Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>Tìm &amp;Qelvaris của tôi</translation>
        <extra-keys>frmMain frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="121"/>
        <source>&amp;Exit</source>
        <extracomment>button, 68 x 31 px, one line of 8 pt bold</extracomment>
        <translation>Th&amp;oát</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="146"/>
        <source>Name</source>
        <extracomment>heading left of the name box, 37 x 13 px, one line of 8 pt bold</extracomment>
        <translation>Tên</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="148"/>
        <source>Date Of Birth</source>
        <extracomment>heading left of the three date lists, 83 x 13 px, one line of 8 pt bold</extracomment>
        <translation>Ngày sinh</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="150"/>
        <source>Date</source>
        <extracomment>heading above the day list (day of the month), 27 x 13 px, one line of 8 pt</extracomment>
        <translation>Ngày</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="152"/>
        <source>Month</source>
        <extracomment>heading above the month list, 40 x 13 px, one line of 8 pt</extracomment>
        <translation>Tháng</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="154"/>
        <source>Year</source>
        <extracomment>heading above the year list, 26 x 13 px, one line of 8 pt</extracomment>
        <translation>Năm</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="190"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>&amp;Tệp</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="196"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>&amp;Thoát</translation>
        <extra-keys>frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="200"/>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu entry; the result window&apos;s has its access key elsewhere</extracomment>
        <translation>Kiểm tra &amp;cập nhật phần mềm</translation>
        <extra-keys>frmMain-help</extra-keys>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="56"/>
        <source>If you have enjoyed this software you will surely be interested in our other Orvane Softwares. From a single software, we have now grown to become the world’s largest resource of orvane softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <extracomment>first paragraph of the other-programs panel (9 pt wrapped in 233 x 257 px together with the second one, about 19 lines in all); &quot;Orvane Softwares&quot; is the suite&apos;s name</extracomment>
        <translation>Nếu bạn thích phần mềm này, chắc chắn bạn cũng sẽ quan tâm đến các Orvane Softwares khác của chúng tôi. Từ một phần mềm duy nhất, giờ đây chúng tôi đã trở thành nguồn phần mềm Orvane lớn nhất thế giới. Dù là chiêm tinh, ngoại cảm, tarot, thần số học hay huyền học, chúng tôi đều có chương trình trong mọi lĩnh vực, mang đến cho người dùng nhiều lựa chọn tùy theo sở thích.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="64"/>
        <source>All the programs in the Orvane Softwares suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <extracomment>second paragraph of the other-programs panel, after the first; keep the blank at its end</extracomment>
        <translation>Mọi chương trình trong bộ Orvane Softwares đều đơn giản và dễ sử dụng. Chúng không chỉ thú vị mà còn rất bổ ích. Hãy dùng thử ngay hôm nay và chia sẻ trải nghiệm với bạn bè, người thân. </translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="102"/>
        <source>Orvane Softwares, such as this can be created and maintained only with your support. The best way to support Halvexa is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>Những Orvane Softwares như phần mềm này chỉ có thể được tạo ra và duy trì nhờ sự ủng hộ của bạn. Cách tốt nhất để ủng hộ Halvexa là thường xuyên truy cập %1 và tham gia thảo luận cùng các hoạt động khác trên diễn đàn.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="110"/>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), three times</extracomment>
        <translation>Hãy thường xuyên truy cập %1. Ủng hộ %1 bằng cách tham gia thảo luận và các hoạt động khác. Nếu bạn không thường xuyên ghé %1, các phần mềm này không thể được duy trì.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="118"/>
        <source>%1 is a FREE online discussion forum for all things orvane. To help %1 develop and maintain this software visit Halvexa regularly.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>%1 là diễn đàn thảo luận trực tuyến MIỄN PHÍ về mọi điều liên quan đến Orvane. Để giúp %1 phát triển và duy trì phần mềm này, hãy thường xuyên ghé thăm Halvexa.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="125"/>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orvane Softwares.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example); the English &quot;activites&quot; is a slip: translate it correctly</extracomment>
        <translation>%1 cần sự giúp đỡ của bạn. Bạn chỉ cần thường xuyên truy cập %1 và tham gia các cuộc thảo luận, hoạt động khác nhau để giúp chúng tôi duy trì và phát triển thêm nhiều Orvane Softwares.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="175"/>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>link drawn as a check box, one line of 14 pt in 479 x 37 px with the box; %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>Truy cập %1 ngay</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="183"/>
        <source>A link: opens the forum&apos;s home page in your web browser. The box does not stay checked.</source>
        <extracomment>what a screen reader says of the check box above; not shown</extracomment>
        <translation>Liên kết: mở trang chủ của diễn đàn trong trình duyệt web của bạn. Ô này không giữ dấu chọn.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="188"/>
        <source>E&amp;xit</source>
        <extracomment>button that ends the program, 83 x 25 px, one line of 8 pt bold</extracomment>
        <translation>&amp;Thoát</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="196"/>
        <source>Download Orvane Softwares</source>
        <extracomment>caption of the other-programs panel, one line of 10 pt bold in 249 px</extracomment>
        <translation>Tải Orvane Softwares</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="204"/>
        <source>Click Here To Visit Orvane Softwares</source>
        <extracomment>link at the foot of the other-programs panel, one line of 9 pt bold in 244 px (the font shrinks down to 6 pt to fit)</extracomment>
        <translation>Ghé thăm Orvane Softwares</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="229"/>
        <source>Refer A Friend</source>
        <extracomment>caption of the refer-a-friend panel, one line of 10 pt bold in 471 px</extracomment>
        <translation>Giới thiệu cho bạn bè</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="246"/>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>button that sends the form, 225 x 19 px, one line of 8 pt bold</extracomment>
        <translation>&amp;Giới thiệu cho bạn bè ngay</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="37"/>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>message box text: a blank was typed in an e-mail field</extracomment>
        <translation>Địa chỉ email không được chứa dấu cách.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="62"/>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>message box text: both e-mail fields hold the same text</extracomment>
        <translation>Vui lòng nhập hai địa chỉ email khác nhau.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="68"/>
        <source>Please Enter Proper Email Address</source>
        <extracomment>message box text: an e-mail field lacks &quot;@&quot; or &quot;.&quot;</extracomment>
        <translation>Vui lòng nhập địa chỉ email hợp lệ.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="76"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the form&apos;s name field is empty</extracomment>
        <translation>Vui lòng nhập tên của bạn.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="79"/>
        <source>Please Enter Your Message</source>
        <extracomment>message box text: the form&apos;s message field is empty</extracomment>
        <translation>Vui lòng nhập lời nhắn của bạn.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="82"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>message box text: the field of the friend&apos;s name is empty</extracomment>
        <translation>Vui lòng nhập tên người bạn.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="32"/>
        <source>Your Name</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s name field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="34"/>
        <source>Your Email Address</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s e-mail field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>Địa chỉ email của bạn</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="36"/>
        <source>Friend&apos;s Name</source>
        <extracomment>placeholder in the field of the friend&apos;s name, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>Tên người bạn</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="38"/>
        <source>Friend&apos;s Email Address</source>
        <extracomment>placeholder in the field of the friend&apos;s e-mail address, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>Địa chỉ email của người bạn</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="40"/>
        <source>Your Message</source>
        <extracomment>placeholder in the message field, a text box kept out of sight</extracomment>
        <translation>Lời nhắn của bạn</translation>
    </message>
</context>
<context>
    <name>startUp</name>
    <message>
        <location filename="../src/app/startup.cpp" line="30"/>
        <source>Application is already running</source>
        <extracomment>message box text: the program was started a second time while it runs</extracomment>
        <translation>Chương trình hiện đang chạy.</translation>
    </message>
</context>
</TS>
