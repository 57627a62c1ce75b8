/*
 * Looks up fixed English texts in eleven other languages, with the English wording serving both as
 * the key and as the answer of last resort. A request's header yields a language code through
 * languageOf, and translated takes that code and a text through a two-level hash: language first,
 * then English wording. The hash is filled from kTable on the first lookup and only read
 * afterwards. The order of kLanguages gives meaning to the columns of kTable, so the two must be
 * changed together. No lookup reports an error: whatever can't be matched comes back as the
 * English text that was passed in.
 */
#include "ServedTexts.h"

#include "SandboxServer.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace ServedTexts {

namespace {

// The app's languages besides English, in the order of each row below.
constexpr std::array<const char *, 11> kLanguages = {"zh-Hans", "vi", "ja", "th", "de",   "it",
                                                     "es",      "hi", "ms", "ko", "pt-PT"};

// One text in all its languages, written as a plain aggregate of string literals so that kTable
// needs no constructors. The literals are UTF-8 and become QString only when translated builds its
// hash. The array size here repeats the size of kLanguages: a new language needs a larger count in
// both places and one more string in every row, at the same position. If only kLanguages grew, the
// filling loop would read past the end of translations.
struct Row
{
    // The lookup key, compared character by character, including case and final punctuation.
    // Whoever asks for a text must pass exactly this wording: "Deposit" and "Deposit now" are
    // separate rows, and "deposit" finds neither. Rewording it here without rewording it at the
    // caller leaves the text in English for every language, with no error. If two rows had the
    // same wording, the later one would win, as inserting into a QHash replaces the value.
    const char *english;
    // Position n holds the text for kLanguages[n], so in the "Deposit" row position 0 is the
    // zh-Hans text, position 4 the German "Einzahlen" and position 5 the Italian "Deposita". Too
    // many strings fail to compile, but too few do not: the remaining pointers are null, fromUtf8
    // turns them into empty strings, and the last languages would then show an empty text instead
    // of falling back to English. A string swapped with its neighbour is not noticed either, so
    // count the columns when editing.
    std::array<const char *, 11> translations;
};

// clang-format off
const Row kTable[] = {
    // Categories: the markets' and the news'.
    {"Forex", {"外汇", "Ngoại hối", "FX", "ฟอเร็กซ์", "Devisen", "Forex", "Divisas", "फ़ॉरेक्स", "Forex", "외환", "Forex"}},
    {"Metals", {"贵金属", "Kim loại", "貴金属", "โลหะ", "Metalle", "Metalli", "Metales", "धातुएँ", "Logam", "금속", "Metais"}},
    {"Crypto", {"加密货币", "Tiền mã hóa", "暗号資産", "คริปโต", "Krypto", "Cripto", "Cripto", "क्रिप्टो", "Kripto", "암호화폐", "Cripto"}},
    {"Indices", {"指数", "Chỉ số", "株価指数", "ดัชนี", "Indizes", "Indici", "Índices", "सूचकांक", "Indeks", "지수", "Índices"}},
    {"Gold", {"黄金", "Vàng", "ゴールド", "ทองคำ", "Gold", "Oro", "Oro", "सोना", "Emas", "금", "Ouro"}},
    {"Market news", {"市场新闻", "Tin thị trường", "マーケットニュース", "ข่าวตลาด", "Marktnachrichten", "Notizie di mercato",
                     "Noticias del mercado", "बाज़ार समाचार", "Berita pasaran", "시장 뉴스", "Notícias do mercado"}},
    {"Economic calendar", {"财经日历", "Lịch kinh tế", "経済指標カレンダー", "ปฏิทินเศรษฐกิจ", "Wirtschaftskalender",
                           "Calendario economico", "Calendario económico", "आर्थिक कैलेंडर", "Kalendar ekonomi", "경제 캘린더",
                           "Calendário económico"}},

    // Home's entrances and notices.
    {"Deposit", {"入金", "Nạp tiền", "入金", "ฝากเงิน", "Einzahlen", "Deposita", "Depositar", "डिपॉज़िट", "Deposit", "입금",
                 "Depositar"}},
    {"Master ranking", {"大师排行榜", "Xếp hạng master", "マスターランキング", "อันดับมาสเตอร์", "Master-Ranking",
                        "Classifica master", "Ranking de masters", "मास्टर रैंकिंग", "Kedudukan master", "마스터 순위",
                        "Ranking de masters"}},
    {"Points mall", {"积分商城", "Cửa hàng điểm", "ポイントモール", "ร้านค้าแลกคะแนน", "Punkteshop", "Negozio punti",
                     "Tienda de puntos", "पॉइंट्स मॉल", "Kedai mata", "포인트몰", "Loja de pontos"}},
    {"Help centre", {"帮助中心", "Trung tâm trợ giúp", "ヘルプセンター", "ศูนย์ช่วยเหลือ", "Hilfe-Center", "Centro assistenza",
                     "Centro de ayuda", "सहायता केंद्र", "Pusat bantuan", "도움말 센터", "Centro de ajuda"}},
    {"Trading hours change for the holidays",
     {"节假日交易时间调整", "Thay đổi giờ giao dịch dịp lễ", "祝日の取引時間の変更", "การเปลี่ยนแปลงเวลาซื้อขายช่วงวันหยุด",
      "Geänderte Handelszeiten an den Feiertagen", "Orari di trading modificati per le festività",
      "Cambios en el horario de trading por las fiestas", "छुट्टियों के लिए ट्रेडिंग समय में बदलाव",
      "Perubahan waktu dagangan sempena cuti perayaan", "연휴 기간 거래 시간 변경",
      "Alteração do horário de negociação nos feriados"}},
    {"Gold spreads tighten from Monday",
     {"黄金点差自周一起收窄", "Chênh lệch giá vàng thu hẹp từ thứ Hai", "月曜日から金のスプレッドを縮小",
      "สเปรดทองคำแคบลงตั้งแต่วันจันทร์", "Engere Gold-Spreads ab Montag", "Spread sull'oro più stretti da lunedì",
      "Spreads del oro más ajustados desde el lunes", "सोमवार से सोने के स्प्रेड कम होंगे", "Spread emas mengecil mulai Isnin",
      "월요일부터 금 스프레드 축소", "Spreads do ouro mais baixos a partir de segunda-feira"}},

    // Me's menus and the line under each.
    {"Major and minor currency pairs",
     {"主要及次要货币对", "Các cặp tiền tệ chính và phụ", "主要通貨ペアとマイナー通貨ペア", "คู่สกุลเงินหลักและรอง",
      "Haupt- und Nebenwährungspaare", "Coppie di valute principali e minori", "Pares de divisas mayores y menores",
      "प्रमुख और गौण मुद्रा जोड़े", "Pasangan mata wang utama dan kecil", "주요 및 마이너 통화쌍",
      "Pares de moedas maiores e menores"}},
    {"Spot gold against the dollar",
     {"现货黄金兑美元", "Vàng giao ngay so với đô la Mỹ", "米ドル建てのスポット金", "ทองคำสปอตเทียบกับดอลลาร์",
      "Spot-Gold gegen den US-Dollar", "Oro spot contro il dollaro", "Oro al contado frente al dólar",
      "डॉलर के मुकाबले स्पॉट सोना", "Emas spot berbanding dolar", "달러 대비 현물 금", "Ouro à vista face ao dólar"}},
    {"Capital records", {"资金记录", "Lịch sử nạp rút", "資金履歴", "ประวัติเงินทุน", "Kapitalverlauf", "Storico fondi",
                         "Historial de fondos", "फंड रिकॉर्ड", "Rekod modal", "자금 내역", "Histórico de fundos"}},
    {"Deposits and withdrawals", {"入金与出金", "Nạp tiền và rút tiền", "入金と出金", "การฝากและถอนเงิน",
                                  "Ein- und Auszahlungen", "Depositi e prelievi", "Depósitos y retiros", "जमा और निकासी",
                                  "Deposit dan pengeluaran", "입금 및 출금", "Depósitos e levantamentos"}},
    {"Price alerts", {"价格预警", "Cảnh báo giá", "価格アラート", "การแจ้งเตือนราคา", "Preisalarme", "Avvisi di prezzo",
                      "Alertas de precio", "मूल्य अलर्ट", "Amaran harga", "가격 알림", "Alertas de preço"}},
    {"All your alerts in one place",
     {"所有预警，一览无余", "Tất cả cảnh báo của bạn ở một nơi", "すべてのアラートをひとまとめに",
      "การแจ้งเตือนทั้งหมดของคุณในที่เดียว", "Alle Ihre Alarme an einem Ort", "Tutti i tuoi avvisi in un unico posto",
      "Todas tus alertas en un solo lugar", "आपके सभी अलर्ट एक ही जगह", "Semua amaran anda di satu tempat",
      "모든 알림을 한곳에서", "Todos os seus alertas num só lugar"}},
    {"Answers to common questions, guides and the trading rules of the broker",
     {"常见问题解答、指南及经纪商的交易规则", "Giải đáp câu hỏi thường gặp, hướng dẫn và quy tắc giao dịch của nhà môi giới",
      "よくある質問への回答、ガイド、ブローカーの取引ルール", "คำตอบสำหรับคำถามที่พบบ่อย คู่มือ และกฎการเทรดของโบรกเกอร์",
      "Antworten auf häufige Fragen, Anleitungen und die Handelsregeln des Brokers",
      "Risposte alle domande frequenti, guide e regole di trading del broker",
      "Respuestas a preguntas frecuentes, guías y las reglas de trading del bróker",
      "आम सवालों के जवाब, गाइड और ब्रोकर के ट्रेडिंग नियम", "Jawapan kepada soalan lazim, panduan dan peraturan dagangan broker",
      "자주 묻는 질문에 대한 답변, 가이드 및 브로커의 거래 규칙",
      "Respostas a perguntas frequentes, guias e as regras de negociação da corretora"}},
    {"Task center", {"任务中心", "Nhiệm vụ", "タスクセンター", "ศูนย์ภารกิจ", "Aufgaben", "Centro missioni",
                     "Centro de tareas", "टास्क सेंटर", "Pusat tugasan", "미션 센터", "Centro de tarefas"}},
    {"Daily tasks, treasure chests and points",
     {"每日任务、宝箱和积分", "Nhiệm vụ hằng ngày, rương báu và điểm", "デイリータスク、宝箱、ポイント",
      "ภารกิจรายวัน หีบสมบัติ และคะแนน", "Tagesaufgaben, Truhen und Punkte", "Missioni giornaliere, forzieri e punti",
      "Tareas diarias, cofres y puntos", "दैनिक टास्क, ख़ज़ाने के संदूक और पॉइंट्स", "Tugasan harian, peti harta karun dan mata",
      "일일 미션, 보물 상자, 포인트", "Tarefas diárias, baús e pontos"}},
    {"Daily sign-in", {"每日签到", "Điểm danh", "毎日チェックイン", "เช็กอินรายวัน", "Täglicher Check-in",
                       "Check-in giornaliero", "Registro diario", "दैनिक चेक-इन", "Log masuk harian", "매일 출석 체크",
                       "Check-in diário"}},
    {"Sign in every day for points",
     {"每天签到赚积分", "Điểm danh mỗi ngày để nhận điểm", "毎日チェックインしてポイントを獲得", "เช็กอินทุกวันเพื่อรับคะแนน",
      "Jeden Tag einchecken und Punkte sammeln", "Check-in ogni giorno per punti",
      "Regístrate cada día para ganar puntos", "पॉइंट्स के लिए रोज़ चेक-इन करें", "Daftar masuk setiap hari untuk mata",
      "매일 출석하고 포인트 받기", "Check-in diário para ganhar pontos"}},

    // The description of the broadcast on air.
    {"What the central banks said, and where gold may go next. Ask your questions in the chat.",
     {"各国央行说了什么，黄金下一步可能走向何方。欢迎在聊天中提问。",
      "Các ngân hàng trung ương đã nói gì và vàng có thể đi về đâu tiếp theo. Hãy đặt câu hỏi trong phần trò chuyện.",
      "中央銀行の発言と、金の今後の行方。チャットでご質問ください。",
      "ธนาคารกลางพูดอะไร และทองคำอาจไปทางไหนต่อ ถามคำถามของคุณได้ในแชท",
      "Was die Zentralbanken gesagt haben und wohin Gold als Nächstes gehen könnte. Stellen Sie Ihre Fragen im Chat.",
      "Cosa hanno detto le banche centrali e dove potrebbe andare l'oro. Fai le tue domande in chat.",
      "Lo que dijeron los bancos centrales y hacia dónde podría ir el oro. Haz tus preguntas en el chat.",
      "केंद्रीय बैंकों ने क्या कहा, और सोना आगे किधर जा सकता है। अपने सवाल चैट में पूछें।",
      "Apa kata bank pusat, dan ke mana emas mungkin bergerak seterusnya. Tanya soalan anda di ruang sembang.",
      "중앙은행들이 한 말과 금의 다음 향방. 채팅으로 질문하세요.",
      "O que disseram os bancos centrais e para onde o ouro poderá ir a seguir. Faça as suas perguntas no chat."}},

    // The task centre: its tabs, sections and missions, and the note of a locked tab.
    {"Newbie", {"新手", "Tân thủ", "初心者", "มือใหม่", "Start", "Inizio", "Novato", "नए", "Baharu", "신규", "Novato"}},
    {"Daily", {"每日", "Ngày", "毎日", "รายวัน", "Tag", "Giorno", "Día", "दैनिक", "Harian", "일일", "Dia"}},
    {"Weekly", {"每周", "Tuần", "毎週", "รายสัปดาห์", "Woche", "Settimana", "Semana", "साप्ताहिक", "Mingguan", "주간", "Semana"}},
    {"Other", {"其他", "Khác", "その他", "อื่นๆ", "Weitere", "Altro", "Otras", "अन्य", "Lain", "기타", "Outras"}},
    {"Points", {"积分", "Điểm", "ポイント", "คะแนน", "Punkte", "Punti", "Puntos", "पॉइंट्स", "Mata", "포인트", "Pontos"}},
    {"Cash", {"现金", "Tiền mặt", "現金", "เงินสด", "Bargeld", "Contanti", "Efectivo", "कैश", "Tunai", "현금", "Dinheiro"}},
    {"Vouchers", {"代金券", "Phiếu", "クーポン", "บัตรกำนัล", "Gutscheine", "Voucher", "Cupones", "वाउचर", "Baucar", "바우처", "Vales"}},
    {"Verify your e-mail", {"验证邮箱", "Xác minh email", "メールを認証", "ยืนยันอีเมล", "E-Mail bestätigen", "Verifica l'e-mail", "Verifica tu e-mail", "ईमेल सत्यापित करें", "Sahkan e-mel", "이메일 인증", "Validar o e-mail"}},
    {"Confirm the address you signed up with", {"确认注册时使用的邮箱", "Xác nhận địa chỉ bạn đã đăng ký", "登録したアドレスを確認", "ยืนยันที่อยู่ที่ใช้สมัคร", "Bestätigen Sie Ihre Anmeldeadresse", "Conferma l'indirizzo di registrazione", "Confirma la dirección de registro", "साइन अप वाला पता पुष्टि करें", "Sahkan alamat pendaftaran anda", "가입한 주소를 확인하세요", "Confirme o endereço do registo"}},
    {"Make your first deposit", {"完成首次入金", "Nạp tiền lần đầu", "初回入金をする", "ฝากเงินครั้งแรก", "Erste Einzahlung", "Primo deposito", "Primer depósito", "पहला डिपॉज़िट करें", "Deposit pertama", "첫 입금하기", "Primeiro depósito"}},
    {"Deposit at least $100 to a live account", {"向真实账户入金至少 $100", "Nạp ít nhất $100 vào tài khoản thực", "リアル口座に$100以上入金", "ฝากอย่างน้อย $100 เข้าบัญชีจริง", "Mind. $100 aufs Live-Konto einzahlen", "Almeno $100 su un conto reale", "Al menos $100 en una cuenta real", "लाइव खाते में कम से कम $100 जमा करें", "Deposit min. $100 ke akaun sebenar", "실계좌에 $100 이상 입금", "Pelo menos $100 numa conta real"}},
    {"Trade with your voucher", {"使用代金券交易", "Giao dịch bằng phiếu", "クーポンで取引", "เทรดด้วยบัตรกำนัล", "Mit Gutschein handeln", "Usa il tuo voucher", "Opera con tu cupón", "वाउचर से ट्रेड करें", "Dagang dengan baucar", "바우처로 거래", "Negoceie com o vale"}},
    {"Place one order with the new-user voucher", {"用新用户代金券下一单", "Đặt một lệnh bằng phiếu người mới", "新規ユーザークーポンで1回注文", "ส่งคำสั่งหนึ่งครั้งด้วยบัตรกำนัลผู้ใช้ใหม่", "Eine Order mit dem Neukunden-Gutschein", "Un ordine con il voucher nuovo utente", "Una orden con el cupón de nuevo usuario", "नए यूज़र वाउचर से एक ऑर्डर दें", "Satu pesanan dengan baucar pengguna baharu", "신규 사용자 바우처로 1회 주문", "Uma ordem com o vale de novo utilizador"}},
    {"Sign in today", {"今日签到", "Điểm danh hôm nay", "今日のサインイン", "เช็กอินวันนี้", "Heute anmelden", "Accedi oggi", "Entra hoy", "आज साइन इन करें", "Masuk hari ini", "오늘 출석", "Entre hoje"}},
    {"Sign in on the calendar", {"在日历上签到", "Điểm danh trên lịch", "カレンダーでサインイン", "เช็กอินบนปฏิทิน", "Im Kalender anmelden", "Accedi dal calendario", "Entra en el calendario", "कैलेंडर पर साइन इन करें", "Masuk pada kalendar", "캘린더에서 출석", "Entre no calendário"}},
    {"Open a trade", {"开一笔仓", "Mở một lệnh", "新規取引", "เปิดออร์เดอร์", "Trade eröffnen", "Apri un trade", "Abre una orden", "एक ट्रेड खोलें", "Buka dagangan", "포지션 열기", "Abra uma ordem"}},
    {"Open one position of any size today", {"今天开一个任意手数的仓位", "Mở một vị thế bất kỳ hôm nay", "今日、任意のサイズで1ポジション", "วันนี้เปิดหนึ่งสถานะขนาดใดก็ได้", "Heute eine Position beliebiger Größe", "Oggi una posizione di qualsiasi taglia", "Hoy, una posición de cualquier lote", "आज किसी भी साइज़ की एक पोज़िशन खोलें", "Buka satu posisi apa-apa saiz hari ini", "오늘 아무 크기로 포지션 1개", "Hoje, uma posição de qualquer lote"}},
    {"Check the markets", {"查看行情", "Xem thị trường", "相場をチェック", "ดูตลาด", "Märkte prüfen", "Guarda i mercati", "Mira los mercados", "बाज़ार देखें", "Semak pasaran", "시장 확인", "Veja os mercados"}},
    {"Look at the quotes of three symbols", {"查看三个品种的报价", "Xem giá của ba mã", "3銘柄の価格を見る", "ดูราคาของสามสัญลักษณ์", "Kurse von drei Symbolen ansehen", "Guarda le quotazioni di tre simboli", "Mira las cotizaciones de tres símbolos", "तीन सिंबल के भाव देखें", "Lihat sebut harga tiga simbol", "종목 3개의 시세 보기", "Veja as cotações de três símbolos"}},
    {"Sign in three days", {"签到三天", "Điểm danh ba ngày", "3日サインイン", "เช็กอินสามวัน", "3 Tage anmelden", "Accedi 3 giorni", "Entra 3 días", "तीन दिन साइन इन", "Masuk tiga hari", "3일 출석", "Entre 3 dias"}},
    {"Sign in on three days of this week", {"本周签到三天", "Điểm danh ba ngày trong tuần này", "今週3日サインイン", "เช็กอินสามวันในสัปดาห์นี้", "Diese Woche an 3 Tagen anmelden", "Accedi tre giorni questa settimana", "Entra tres días esta semana", "इस हफ़्ते तीन दिन साइन इन करें", "Masuk tiga hari minggu ini", "이번 주 3일 출석", "Entre três dias esta semana"}},
    {"Trade five lots", {"交易五手", "Giao dịch 5 lot", "5ロット取引", "เทรดห้าล็อต", "5 Lots handeln", "Fai 5 lotti", "Opera 5 lotes", "5 लॉट ट्रेड करें", "Dagang 5 lot", "5랏 거래", "Opere 5 lotes"}},
    {"Trade five lots in total this week", {"本周累计交易五手", "Giao dịch tổng năm lot trong tuần", "今週合計5ロット取引", "เทรดรวมห้าล็อตในสัปดาห์นี้", "Diese Woche 5 Lots handeln", "Cinque lotti in totale questa settimana", "Opera 5 lotes en total esta semana", "इस हफ़्ते कुल पाँच लॉट ट्रेड करें", "Dagang 5 lot minggu ini", "이번 주 총 5랏 거래", "Opere 5 lotes no total esta semana"}},
    {"Invite friends", {"邀请好友", "Mời bạn bè", "友達を招待", "ชวนเพื่อน", "Freunde werben", "Invita amici", "Invita amigos", "दोस्तों को बुलाएँ", "Jemput rakan", "친구 초대", "Convide amigos"}},
    {"Invite a friend to open an account", {"邀请一位好友开户", "Mời một người bạn mở tài khoản", "友達を口座開設に招待", "ชวนเพื่อนมาเปิดบัญชี", "Einen Freund als Kunden werben", "Invita un amico ad aprire un conto", "Invita a un amigo a abrir una cuenta", "किसी दोस्त को खाता खोलने बुलाएँ", "Jemput rakan membuka akaun", "친구에게 계좌 개설 초대", "Convide um amigo a abrir conta"}},
    {"Make your first deposit to unlock these tasks", {"完成首次入金即可解锁这些任务", "Nạp tiền lần đầu để mở khóa các nhiệm vụ này", "初回入金でこれらのタスクを解除", "ฝากเงินครั้งแรกเพื่อปลดล็อกงานเหล่านี้", "Erste Einzahlung schaltet diese Aufgaben frei", "Con il primo deposito sblocchi queste attività", "Haz tu primer depósito para desbloquearlas", "ये टास्क खोलने के लिए पहला डिपॉज़िट करें", "Buat deposit pertama untuk membuka tugasan ini", "첫 입금 후 이 과제가 열립니다", "Faça o 1.º depósito para desbloquear estas tarefas"}},
    {"Deposit now", {"立即入金", "Nạp ngay", "今すぐ入金", "ฝากเลย", "Einzahlen", "Deposita ora", "Depositar", "अभी डिपॉज़िट", "Deposit kini", "지금 입금", "Depositar"}},
};
// clang-format on

} // namespace

// Reads the language from a JSON object carried in a request header: a value of {"locale":"de"}
// gives "de". The code is returned as sent, without trimming, changing case or checking it against
// kLanguages. So "DE" or a bare "zh" is passed on and simply matches no language in translated,
// which then answers in English. An empty result means that no language could be read, and it ends
// in English in the same way.
QString languageOf(const SandboxRequest &request)
{
    // The headers are stored under lower-case names and QHash compares keys exactly, so the name
    // has to be written in lower case here; "GeneralParam" would find nothing. A request without
    // the header gives an empty byte array, which the next line copes with.
    const QByteArray general = request.headers.value(QStringLiteral("generalparam"));
    // Each step of this chain tolerates failure, so no checks are needed between them. Empty or
    // malformed JSON gives a null document, a document that isn't an object gives an empty object,
    // a missing key gives an undefined value, and toString turns that, or a locale that is not a
    // string, into an empty string.
    return QJsonDocument::fromJson(general).object().value(QStringLiteral("locale")).toString();
}

// Finds the language first and the text second, and falls back to the argument at either step. For
// example, "Gold" in "it" gives "Oro"; "Gold" in "fr" gives "Gold", because no column is French;
// and "Silver" in "it" gives "Silver", because no row has that wording. English has no column of
// its own: "en" takes the same path as an unknown language. Callers can therefore pass any text
// and always have something to show, but a missing row goes unnoticed.
QString translated(const QString &english, const QString &language)
{
    // A function-local static is initialised on the first call, once even if several threads
    // arrive together, and kept until the program ends. Being const, it can be read afterwards
    // without a lock. Later calls cost two hash lookups instead of a walk through kTable with its
    // UTF-8 conversions.
    static const QHash<QString, QHash<QString, QString>> table = [] {
        // The outer key is the language code and the inner key the English wording. With this
        // nesting, an unknown language is settled by one lookup, before any text is looked at.
        QHash<QString, QHash<QString, QString>> byLanguage;
        // Every row adds one entry to every language, so all the inner hashes end up with the same
        // set of English keys.
        for (const Row &row : kTable) {
            // The index i ties a language to its column. With the "Metals" row and i = 4,
            // byLanguage["de"] receives "Metals" mapped to "Metalle"; the subscript creates the
            // inner hash when the first row reaches that language. The language codes are plain
            // ASCII, so Latin-1 is enough for them, while the texts must be decoded as UTF-8 or
            // the accented and Asian letters would be garbled.
            for (size_t i = 0; i < kLanguages.size(); ++i)
                byLanguage[QLatin1String(kLanguages[i])].insert(QString::fromUtf8(row.english),
                                                                QString::fromUtf8(row.translations[i]));
        }
        // From here on the hash is held through a const name, so no lookup can add an empty entry
        // by accident.
        return byLanguage;
    }();
    // An iterator reaches the inner hash in place and tells an unknown language apart from a known
    // one, which a defaulted value would not.
    const auto texts = table.constFind(language);
    // The comparison with cend has to come first, since the end iterator must not be dereferenced.
    // The second argument of value covers a known language that lacks this wording. Both cases
    // return the caller's own string, unchanged.
    return texts == table.cend() ? english : texts->value(english, english);
}

} // namespace ServedTexts
