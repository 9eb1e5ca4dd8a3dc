<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>BirthData</name>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="28"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the name box is empty</extracomment>
        <translation>لطفاً نام خود را وارد کنید.</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="33"/>
        <source>Please Enter Correct Date of Birth!</source>
        <extracomment>message box text: 30 or 31 February was chosen; the English form differs from the next message by one space only, keep a translation that reads well</extracomment>
        <translation>لطفاً تاریخ تولد را درست وارد کنید!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="37"/>
        <source>Please Enter Correct Date of Birth !</source>
        <extracomment>message box text: the 31st of a month with 30 days was chosen</extracomment>
        <translation>لطفاً تاریخ تولد را درست وارد کنید!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="41"/>
        <source>Please Enter Correct Date Or Month!</source>
        <extracomment>message box text: 29 February of a year that is not a leap year</extracomment>
        <translation>لطفاً روز یا ماه را درست وارد کنید!</translation>
    </message>
    <message>
        <location filename="../src/entry/birthdata.cpp" line="48"/>
        <source>Please Enter only Letters</source>
        <extracomment>message box text: a key other than a letter or a blank was typed in the name box</extracomment>
        <translation>لطفاً فقط حروف وارد کنید.</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <location filename="../src/sign/ingresstable.h" line="23"/>
        <source>January</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>ژانویه</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="25"/>
        <source>February</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>فوریه</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="27"/>
        <source>March</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>مارس</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="29"/>
        <source>April</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>آوریل</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="31"/>
        <source>May</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>مه</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="33"/>
        <source>June</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>ژوئن</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="35"/>
        <source>July</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>ژوئیه</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="37"/>
        <source>August</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>اوت</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="39"/>
        <source>September</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>سپتامبر</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="41"/>
        <source>October</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>اکتبر</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="43"/>
        <source>November</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>نوامبر</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.h" line="45"/>
        <source>December</source>
        <extracomment>entry of the month list, 100 px wide, one line; the full name of the month</extracomment>
        <translation>دسامبر</translation>
    </message>
</context>
<context>
    <name>OutreachMenus</name>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="36"/>
        <source>&amp;Help</source>
        <extracomment>menu bar entry of the main and the result window</extracomment>
        <translation>&amp;راهنما</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="40"/>
        <source>&amp;Online Help</source>
        <extracomment>Help menu entry: opens the help page in the browser</extracomment>
        <translation>&amp;راهنمای آنلاین</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="43"/>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu entry: opens the maker&apos;s home page in the browser</extracomment>
        <translation>بازدید از &amp;وب‌سایت ما</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="49"/>
        <source>&amp;About Software</source>
        <extracomment>Help menu entry: opens the about box</extracomment>
        <translation>&amp;دربارهٔ نرم‌افزار</translation>
        <extra-keys>frmMain-help frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="55"/>
        <source>&amp;Donate</source>
        <extracomment>menu bar entry that opens the donation page in the browser</extracomment>
        <translation>&amp;کمک مالی</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/web/outreachmenus.cpp" line="59"/>
        <source>Make Money &amp;Online</source>
        <extracomment>menu bar entry, always greyed out</extracomment>
        <translation>کسب &amp;درآمد آنلاین</translation>
        <extra-keys>frmMain frmDisplay</extra-keys>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <location filename="../src/web/promotion.cpp" line="20"/>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit %1 Now</source>
        <extracomment>link across the top of the main and the result window, 9 pt bold underlined, centred in 454 x 29 px (2 lines); %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>محبوب‌ترین انجمن گفت‌وگوی آنلاین Orvane و بهترین منبع برای همه‌چیز دربارهٔ Orvane. همین حالا از %1 دیدن کنید!</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="30"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines); &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the English spacing slips are the original&apos;s, write the translation correctly</extracomment>
        <translation>این نرم‌افزار را با نام سایت خود عرضه کنید و وفاداری و بازدید سایتتان را افزایش دهید. نام و پیوند سایتتان اینجا می‌آید. جزئیات در «راهنما». دربارهٔ برندسازی مشترک: اینجا کلیک کنید.</translation>
    </message>
    <message>
        <location filename="../src/web/promotion.cpp" line="39"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>offer at the foot of the main and the result window, 8 pt bold underlined wrapped in 383 x 41 px (3 lines)</extracomment>
        <translation>فرصت کسب‌وکار خانگی: کسب‌وکار اینترنتی خودتان را راه بیندازید و آنلاین درآمد کسب کنید. این نرم‌افزار را کاملاً با برند وب‌سایت خود دریافت کنید. برای جزئیات بیشتر اینجا کلیک کنید.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/app/languages.cpp" line="37"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>not shown: &quot;RTL&quot; for a language written right to left (Arabic, Persian, Hebrew), &quot;LTR&quot; for every other</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SignDescriptions</name>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="20"/>
        <source>You are a firm believer in your ideas and will make the utmost effort to make the world see it. And you may go to extreme measures to achieve this. Be careful not to develop this attitude. You may a bit prejudiced in your thinking.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>شما به ایده‌های خود ایمان راسخ دارید و نهایت تلاشتان را می‌کنید تا دنیا هم آن‌ها را ببیند و حتی ممکن است برای رسیدن به این هدف به اقدامات افراطی روی بیاورید. مراقب باشید این نگرش در شما ریشه ندواند؛ گاهی در افکارتان کمی تعصب دارید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="27"/>
        <source>This may not be a very comfortable placement. Uranus represents change and Taurus prefers stability. So you may either run after material possessions and save for the rainy day or live life not caring about the future. You may be very obstinate and inflexible with your views or not at all certain about anything. If you are able to have the right balance between the two, you can live a completely enjoyable and practical life.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>این جایگاه چندان آسانی نیست: اورانوس نماد تغییر است و ثور ثبات را ترجیح می‌دهد. از این رو ممکن است یا در پی دارایی‌های مادی باشید و برای روز مبادا پس‌انداز کنید، یا بی‌اعتنا به آینده زندگی کنید. ممکن است در دیدگاه‌هایتان بسیار سرسخت و انعطاف‌ناپذیر باشید یا برعکس، از هیچ چیز مطمئن نباشید. اگر بتوانید میان این دو تعادل درستی برقرار کنید، زندگی‌ای کاملاً لذت‌بخش و عملی خواهید داشت.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="36"/>
        <source>This is a great combination and will make you a very lively person full of enthusiasm and ideas. But you may also jump into things without giving a second thought. Be careful of stress and nervous energy. Try different relaxation techniques.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>این ترکیبی عالی است و از شما فردی بسیار سرزنده، پرشور و سرشار از ایده می‌سازد. اما ممکن است بی‌آنکه دوباره فکر کنید، بی‌گدار به آب بزنید. مراقب استرس و تنش عصبی باشید و روش‌های گوناگون تمدد اعصاب را امتحان کنید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="43"/>
        <source>You may rebel against very specific things. This may have to do specially with your family as you would like to bring up your kinds in a totally different ay than you have been brought up. You may be imaginative and creative in your thinking. But the cold logical thinking of Uranus may affect the emotions of a Cancer. So you will need to learn to relax and enjoy the positive aspects of both.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>ممکن است در برابر چیزهای کاملاً مشخصی سرکشی کنید؛ به‌ویژه در خانواده، چون دوست دارید فرزندانتان را به شیوه‌ای کاملاً متفاوت از تربیت خودتان بزرگ کنید. ذهنی خیال‌پرداز و خلاق دارید. اما منطق سرد اورانوس ممکن است بر احساسات سرطان اثر بگذارد. پس باید یاد بگیرید آرام باشید و از جنبه‌های مثبت هر دو لذت ببرید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="52"/>
        <source>This signifies power and leadership. You will be good at drama and public speaking. But this can also make you seem cold and calculative to others. You are physically very active and are very innovative in your thinking.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>این جایگاه نشانهٔ قدرت و رهبری است. در بازیگری و سخنرانی در جمع توانا هستید. اما همین ممکن است شما را در نگاه دیگران سرد و حسابگر جلوه دهد. از نظر جسمی بسیار فعال هستید و تفکری بسیار نوآورانه دارید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="59"/>
        <source>This combination may not be too great. But you can make peace. You will have issues with all mundane things and will accept changes only if they are made on your terms. Uranus is full of original ideas while Virgo prefers to go the conventional way. You will need to find the right balance and learn to relax.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>این ترکیب شاید چندان خوشایند نباشد، اما می‌توانید با آن کنار بیایید. با همهٔ امور روزمره مشکل دارید و تغییرات را تنها زمانی می‌پذیرید که مطابق شرایط خودتان باشند. اورانوس سرشار از ایده‌های بدیع است، در حالی که سنبله راه‌های مرسوم را ترجیح می‌دهد. باید تعادل درست را پیدا کنید و یاد بگیرید آرام باشید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="67"/>
        <source>You can be a very loving and caring person but scared to make a commitment. You will make innovative discoveries in your relationships and generally be very well socially accepted. You will have to learn to compromise to maintain good relationships.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>می‌توانید فردی بسیار مهربان و دلسوز باشید، اما از تعهد می‌ترسید. در روابطتان به کشف‌های تازه‌ای می‌رسید و معمولاً جامعه شما را به‌خوبی می‌پذیرد. برای حفظ روابط خوب باید یاد بگیرید اهل سازش باشید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="74"/>
        <source>This may be a time for a total makeover. You may change yourself for the better and be happy about it. You are very independent and courageous. You are careful not to display your feelings. You are always ready to try out the forbidden stuff, be it sex or drugs.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>شاید زمان یک دگرگونی کامل فرارسیده باشد. می‌توانید خودتان را بهتر کنید و از این تغییر خشنود باشید. بسیار مستقل و شجاع هستید و مراقبید احساساتتان را بروز ندهید. همیشه آماده‌اید چیزهای ممنوع را امتحان کنید، چه رابطهٔ جنسی باشد چه مواد مخدر.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="81"/>
        <source>You are always looking for innovative and original ideas and fascinated by technology. You are an optimist and always out to find unconventional ways to do well to others. You love long journeys and exploration trips.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>همیشه به دنبال ایده‌های نوآورانه و بدیع هستید و فناوری شما را مجذوب می‌کند. آدمی خوش‌بین هستید و همیشه راه‌های غیرمتعارفی برای نیکی به دیگران می‌جویید. سفرهای طولانی و اکتشافی را دوست دارید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="88"/>
        <source>This may be a conflicting match. Your originality may conflict with your conventional approach. But if you can find a practical mid way approach then you can do a lot of good to society.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>این ترکیب ممکن است پرتعارض باشد؛ روحیهٔ ابتکاری‌تان ممکن است با رویکرد سنتی‌تان در تضاد قرار گیرد. اما اگر بتوانید راه میانهٔ عملی‌ای پیدا کنید، می‌توانید خدمت بزرگی به جامعه بکنید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="95"/>
        <source>You prefer to make your own path rather than walk along the trodden path however correct it might be. You will be willing to help others and work hard towards achieving it. You will be innovative and able to express yourself very well.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>ترجیح می‌دهید راه خودتان را بسازید تا اینکه راه رفتهٔ دیگران را بروید، هرقدر هم آن راه درست باشد. مشتاق کمک به دیگران هستید و برای آن سخت تلاش می‌کنید. نوآور هستید و می‌توانید خود را به‌خوبی بیان کنید.</translation>
    </message>
    <message>
        <location filename="../src/result/signdescriptions.cpp" line="102"/>
        <source>This is an idealistic combination and you shall be able to approach issues with a neutral attitude. You will have a sense of vision accompanied by imagination and innovativeness. You have a humane nature. But be careful not to make excuses when you are needed.</source>
        <extracomment>the sign&apos;s description, about 7 lines of 8 pt bold in 457 x 105 px; its English slips are the original&apos;s: translate what it means, correctly</extracomment>
        <translation>این ترکیبی آرمان‌گرایانه است و می‌توانید با نگاهی بی‌طرفانه به مسائل بپردازید. آینده‌نگری در شما با تخیل و نوآوری همراه است. سرشتی انسان‌دوستانه دارید. اما مراقب باشید وقتی به شما نیاز دارند بهانه نیاورید.</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="9"/>
        <source>Aries</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>حمل</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="11"/>
        <source>Taurus</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>ثور</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="13"/>
        <source>Gemini</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>جوزا</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="15"/>
        <source>Cancer</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>سرطان</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="17"/>
        <source>Leo</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>اسد</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="19"/>
        <source>Virgo</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>سنبله</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="21"/>
        <source>Libra</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>میزان</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="23"/>
        <source>Scorpio</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>عقرب</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="25"/>
        <source>Sagittarius</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>قوس</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="27"/>
        <source>Capricorn</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>جدی</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="29"/>
        <source>Aquarius</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>دلو</translation>
    </message>
    <message>
        <location filename="../src/sign/ingresstable.cpp" line="31"/>
        <source>Pisces</source>
        <extracomment>name of a zodiac sign, shown alone as the result: one line, up to 280 px wide</extracomment>
        <translation>حوت</translation>
    </message>
</context>
<context>
    <name>ToolkitMessageFilter</name>
    <message>
        <location filename="../src/platform/toolkitmessages.cpp" line="49"/>
        <source>the toolkit stopped</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot go on and the toolkit gave no reason</extracomment>
        <translation>کتابخانهٔ رابط گرافیکی متوقف شد</translation>
    </message>
    <message>
        <location filename="../src/app/languages.cpp" line="31"/>
        <source>HX Qelvaris cannot go on: %1</source>
        <extracomment>after &quot;HXFreeQelvaris: &quot; on the error output (and in a box on Windows) when the program cannot start or go on; %1 is the reason in the toolkit&apos;s own English words, such as &quot;could not connect to display :0&quot;</extracomment>
        <translation>‏HX Qelvaris نمی‌تواند ادامه دهد: %1</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/web/updatereminder.cpp" line="48"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>question before the first window, Yes and No to answer; keep the line break between the two sentences; &quot;maybe&quot; is the original&apos;s slip for &quot;may be&quot;, translate what it means</extracomment>
        <translation>ممکن است نسخهٔ تازه‌ای از این نرم‌افزار موجود باشد.<byte value="xd"/>آیا می‌خواهید به‌روزرسانی‌ها را بررسی کنید؟</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <location filename="../src/result/frmabout.cpp" line="57"/>
        <source>HX Qelvaris describes the placement of Uranus in your birth chart. This new planet is also known as the Revolutionary Planet. This sign shows the rebel side of your personality. Copyright Halvexa, all rights reserved.</source>
        <extracomment>about box text, 8 pt wrapped in 399 x 57 px (about 4 lines); &quot;HX Qelvaris&quot; is the program&apos;s name and Halvexa the maker&apos;s, keep both</extracomment>
        <translation>‏HX Qelvaris جایگاه اورانوس را در زایچهٔ شما توصیف می‌کند. این سیارهٔ نوین با نام «سیارهٔ انقلاب» نیز شناخته می‌شود. برج اورانوس جنبهٔ سرکش شخصیت شما را نشان می‌دهد. حق نشر © Halvexa؛ همهٔ حقوق محفوظ است.</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="63"/>
        <source>Click here to visit %1</source>
        <extracomment>link, %1 the forum&apos;s host name (www.halvexa.example); 310 x 13 px, one line of 8 pt</extracomment>
        <translation>برای بازدید از %1 کلیک کنید</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="66"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>offer, 8 pt bold wrapped in 385 x 45 px (3 lines)</extracomment>
        <translation>فرصت کسب‌وکار خانگی: کسب‌وکار اینترنتی خودتان را راه بیندازید و آنلاین درآمد کسب کنید. این نرم‌افزار را کاملاً با برند وب‌سایت خود دریافت کنید.</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="71"/>
        <source>Click here for more details</source>
        <extracomment>link under the offer, 174 x 13 px, one line of 8 pt, right-aligned</extracomment>
        <translation>برای جزئیات بیشتر کلیک کنید</translation>
    </message>
    <message>
        <location filename="../src/result/frmabout.cpp" line="82"/>
        <source>&amp;OK</source>
        <extracomment>button, 84 x 23 px, one line of 8 pt bold</extracomment>
        <translation>&amp;تأیید</translation>
        <extra-keys>frmAbout</extra-keys>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="53"/>
        <source>Uranus in Your Chart is Placed in</source>
        <extracomment>second heading, the sign follows on the line below; 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>اورانوس در زایچهٔ شما در این برج است:</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="78"/>
        <source>Uranus is known as the Rebellion Planet</source>
        <extracomment>first heading, 360 x 14 px, one line of 9 pt bold, centred</extracomment>
        <translation>اورانوس را سیارهٔ سرکشی می‌دانند</translation>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="91"/>
        <location filename="../src/result/frmdisplay.cpp" line="118"/>
        <source>&amp;Back</source>
        <extracomment>button back to the main window, 385 x 31 px, one line of 8 pt bold, and the same entry of the File menu</extracomment>
        <translation>&amp;بازگشت</translation>
        <extra-keys>frmDisplay frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="96"/>
        <source>&amp;Exit</source>
        <extracomment>button, 81 x 31 px, one line of 8 pt bold</extracomment>
        <translation>&amp;خروج</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="116"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>&amp;پرونده</translation>
        <extra-keys>frmDisplay</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="122"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>&amp;خروج</translation>
        <extra-keys>frmDisplay-file</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="126"/>
        <source>&amp;Check for Software Update</source>
        <extracomment>Help menu entry; the main window&apos;s has its access key elsewhere</extracomment>
        <translation>&amp;بررسی به‌روزرسانی</translation>
        <extra-keys>frmDisplay-help</extra-keys>
    </message>
    <message>
        <location filename="../src/result/frmdisplay.cpp" line="149"/>
        <source>%1 %2. %3</source>
        <extracomment>what a screen reader says of the result window: %1 the second heading, %2 the sign, %3 its description</extracomment>
        <translation>‏%1 %2. %3</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="102"/>
        <source>HX Qelvaris describes your characteristics based on the placement of Uranus in your birth chart. Uranus is a modern planet which is considered to be the planet of revolution or rebellion. This sign describes the unconventional and radical side of your personality based on the placement of the planet in different signs.</source>
        <extracomment>introduction at the top, centred, 8 pt bold wrapped in 457 x 65 px (about 5 lines); &quot;HX Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>‏HX Qelvaris ویژگی‌های شما را بر اساس جایگاه اورانوس در زایچهٔ تولدتان توصیف می‌کند. اورانوس سیاره‌ای نوین است که آن را سیارهٔ انقلاب یا سرکشی می‌دانند. برج اورانوس، بر پایهٔ قرار گرفتن این سیاره در برج‌های مختلف، جنبهٔ غیرمتعارف و رادیکال شخصیت شما را توصیف می‌کند.</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="116"/>
        <location filename="../src/entry/frmmain.cpp" line="192"/>
        <source>Find My &amp;Qelvaris</source>
        <extracomment>the big find button, 401 x 41 px, one line of 9 pt bold, and the same entry of the File menu; &quot;Qelvaris&quot; is the program&apos;s name, keep it</extracomment>
        <translation>&amp;یافتن Qelvaris من</translation>
        <extra-keys>frmMain frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="121"/>
        <source>&amp;Exit</source>
        <extracomment>button, 68 x 31 px, one line of 8 pt bold</extracomment>
        <translation>&amp;خروج</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="146"/>
        <source>Name</source>
        <extracomment>heading left of the name box, 37 x 13 px, one line of 8 pt bold</extracomment>
        <translation>نام</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="148"/>
        <source>Date Of Birth</source>
        <extracomment>heading left of the three date lists, 83 x 13 px, one line of 8 pt bold</extracomment>
        <translation>تاریخ تولد</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="150"/>
        <source>Date</source>
        <extracomment>heading above the day list (day of the month), 27 x 13 px, one line of 8 pt</extracomment>
        <translation>روز</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="152"/>
        <source>Month</source>
        <extracomment>heading above the month list, 40 x 13 px, one line of 8 pt</extracomment>
        <translation>ماه</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="154"/>
        <source>Year</source>
        <extracomment>heading above the year list, 26 x 13 px, one line of 8 pt</extracomment>
        <translation>سال</translation>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="190"/>
        <source>&amp;File</source>
        <extracomment>menu bar entry</extracomment>
        <translation>&amp;پرونده</translation>
        <extra-keys>frmMain</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="196"/>
        <source>E&amp;xit</source>
        <extracomment>File menu entry</extracomment>
        <translation>&amp;خروج</translation>
        <extra-keys>frmMain-file</extra-keys>
    </message>
    <message>
        <location filename="../src/entry/frmmain.cpp" line="200"/>
        <source>Check for Software &amp;Update</source>
        <extracomment>Help menu entry; the result window&apos;s has its access key elsewhere</extracomment>
        <translation>بررسی &amp;به‌روزرسانی</translation>
        <extra-keys>frmMain-help</extra-keys>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="56"/>
        <source>If you have enjoyed this software you will surely be interested in our other Orvane Softwares. From a single software, we have now grown to become the world’s largest resource of orvane softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <extracomment>first paragraph of the other-programs panel (9 pt wrapped in 233 x 257 px together with the second one, about 19 lines in all); &quot;Orvane Softwares&quot; is the suite&apos;s name</extracomment>
        <translation>اگر از این نرم‌افزار لذت برده‌اید، حتماً به دیگر نرم‌افزارهای Orvane Softwares هم علاقه‌مند خواهید شد. ما کار را با یک نرم‌افزار آغاز کردیم و اکنون به بزرگ‌ترین مرجع نرم‌افزارهای Orvane در جهان تبدیل شده‌ایم. از طالع‌بینی و فراروان‌شناسی گرفته تا تاروت، علم اعداد و علوم غریبه، در همهٔ زمینه‌ها برنامه داریم تا کاربران بتوانند بر اساس علاقهٔ خود از میان گزینه‌های فراوان انتخاب کنند.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="64"/>
        <source>All the programs in the Orvane Softwares suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <extracomment>second paragraph of the other-programs panel, after the first; keep the blank at its end</extracomment>
        <translation>همهٔ برنامه‌های مجموعهٔ Orvane Softwares ساده و کاربرپسندند. استفاده از آن‌ها نه‌تنها سرگرم‌کننده، بلکه بسیار آموزنده است. همین امروز آن‌ها را امتحان کنید و تجربه‌تان را با دوستان و خانواده در میان بگذارید. </translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="102"/>
        <source>Orvane Softwares, such as this can be created and maintained only with your support. The best way to support Halvexa is to visit %1 regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>نرم‌افزارهای Orvane Softwares، مانند همین برنامه، تنها با پشتیبانی شما ساخته و نگهداری می‌شوند. بهترین راه حمایت از Halvexa این است که مرتب به %1 سر بزنید و در بحث‌ها و دیگر فعالیت‌های انجمن شرکت کنید.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="110"/>
        <source>Visit %1 regularly. Support %1 by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting %1</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), three times</extracomment>
        <translation>مرتب به %1 سر بزنید. با شرکت در بحث‌ها و دیگر فعالیت‌ها از %1 حمایت کنید. بدون بازدید منظم شما از %1، پشتیبانی و نگهداری این نرم‌افزارها ممکن نیست.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="118"/>
        <source>%1 is a FREE online discussion forum for all things orvane. To help %1 develop and maintain this software visit Halvexa regularly.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example), Halvexa the maker&apos;s name</extracomment>
        <translation>‏%1 یک انجمن گفت‌وگوی آنلاین کاملاً رایگان دربارهٔ همهٔ موضوعات Orvane است. برای اینکه به %1 در توسعه و نگهداری این نرم‌افزار کمک کنید، مرتب به Halvexa سر بزنید.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="125"/>
        <source>%1 needs your help. All you need to do is visit %1 regularly and take part in the various discussions and activites to help us maintain and develop more Orvane Softwares.</source>
        <extracomment>appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum&apos;s domain (halvexa.example); the English &quot;activites&quot; is a slip: translate it correctly</extracomment>
        <translation>‏%1 به کمک شما نیاز دارد. کافی است مرتب به %1 سر بزنید و در بحث‌ها و فعالیت‌های گوناگون شرکت کنید تا به ما در نگهداری و توسعهٔ نرم‌افزارهای بیشتری از Orvane Softwares کمک کنید.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="175"/>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>link drawn as a check box, one line of 14 pt in 479 x 37 px with the box; %1 the forum&apos;s host name (www.halvexa.example)</extracomment>
        <translation>همین حالا از %1 دیدن کنید</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="183"/>
        <source>A link: opens the forum&apos;s home page in your web browser. The box does not stay checked.</source>
        <extracomment>what a screen reader says of the check box above; not shown</extracomment>
        <translation>یک پیوند: صفحهٔ اصلی انجمن را در مرورگر وب شما باز می‌کند. تیک این کادر باقی نمی‌ماند.</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="188"/>
        <source>E&amp;xit</source>
        <extracomment>button that ends the program, 83 x 25 px, one line of 8 pt bold</extracomment>
        <translation>&amp;خروج</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="196"/>
        <source>Download Orvane Softwares</source>
        <extracomment>caption of the other-programs panel, one line of 10 pt bold in 249 px</extracomment>
        <translation>دانلود Orvane Softwares</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="204"/>
        <source>Click Here To Visit Orvane Softwares</source>
        <extracomment>link at the foot of the other-programs panel, one line of 9 pt bold in 244 px (the font shrinks down to 6 pt to fit)</extracomment>
        <translation>برای بازدید از Orvane Softwares کلیک کنید</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="229"/>
        <source>Refer A Friend</source>
        <extracomment>caption of the refer-a-friend panel, one line of 10 pt bold in 471 px</extracomment>
        <translation>معرفی به دوستان</translation>
    </message>
    <message>
        <location filename="../src/web/frmnagscreen2.cpp" line="246"/>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>button that sends the form, 225 x 19 px, one line of 8 pt bold</extracomment>
        <translation>همین حالا &amp;معرفی کنید</translation>
        <extra-keys>frmNagScreen2</extra-keys>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="37"/>
        <source>Email Address Cannot Contain Space</source>
        <extracomment>message box text: a blank was typed in an e-mail field</extracomment>
        <translation>نشانی ایمیل نباید فاصله داشته باشد.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="62"/>
        <source>Please Enter Distinct Email Addresses</source>
        <extracomment>message box text: both e-mail fields hold the same text</extracomment>
        <translation>لطفاً دو نشانی ایمیل متفاوت وارد کنید.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="68"/>
        <source>Please Enter Proper Email Address</source>
        <extracomment>message box text: an e-mail field lacks &quot;@&quot; or &quot;.&quot;</extracomment>
        <translation>لطفاً یک نشانی ایمیل معتبر وارد کنید.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="76"/>
        <source>Please Enter Your Name</source>
        <extracomment>message box text: the form&apos;s name field is empty</extracomment>
        <translation>لطفاً نام خود را وارد کنید.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="79"/>
        <source>Please Enter Your Message</source>
        <extracomment>message box text: the form&apos;s message field is empty</extracomment>
        <translation>لطفاً پیام خود را وارد کنید.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.cpp" line="82"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <extracomment>message box text: the field of the friend&apos;s name is empty</extracomment>
        <translation>لطفاً نام دوستتان را وارد کنید.</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="32"/>
        <source>Your Name</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s name field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>نام شما</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="34"/>
        <source>Your Email Address</source>
        <extracomment>placeholder in the refer-a-friend form&apos;s e-mail field, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>نشانی ایمیل شما</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="36"/>
        <source>Friend&apos;s Name</source>
        <extracomment>placeholder in the field of the friend&apos;s name, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>نام دوست</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="38"/>
        <source>Friend&apos;s Email Address</source>
        <extracomment>placeholder in the field of the friend&apos;s e-mail address, 225 x 19 px, one line of 8 pt</extracomment>
        <translation>نشانی ایمیل دوست</translation>
    </message>
    <message>
        <location filename="../src/web/tellafriend.h" line="40"/>
        <source>Your Message</source>
        <extracomment>placeholder in the message field, a text box kept out of sight</extracomment>
        <translation>پیام شما</translation>
    </message>
</context>
<context>
    <name>startUp</name>
    <message>
        <location filename="../src/app/startup.cpp" line="30"/>
        <source>Application is already running</source>
        <extracomment>message box text: the program was started a second time while it runs</extracomment>
        <translation>برنامه هم‌اکنون در حال اجراست.</translation>
    </message>
</context>
</TS>
