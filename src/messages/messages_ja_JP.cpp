// Japanese texts (ja_JP): one table per English chunk, in that chunk's key order,
// laid over the English texts by the three loaders.
#include "messages/LocaleTables.h"

namespace {

// Chunk 1: command-line help, wizard pages, progress, status and error-report lines.
const MessageRow chunk1[] = {
    KW_TEXT("usage_header",
            "使用方法：installer [OPTIONS]\n"
            "\n"
            "Korvu インストーラをインタラクティブウィザードとして起動するには、オプションなしでインストーラを実行します。\n"
            "\n"),
    KW_TEXT("usage_download",
            " ダウンロードのオプション：\n"
            "    --source <URL または絶対パス>\n"
            "                         指定したソースからインストールします。ソースはミラーの URL、または\n"
            "                         最上位の products.inf3 ファイルを含むディレクトリへの\n"
            "                         絶対パスです。\n"
            "                         例：\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n"
            "\n"
            "    --target <dir>       一時的にダウンロードしたファイルを指定したディレクトリに保存します。\n"
            "                         例：\n"
            "                           --target /root/vellacore/\n"
            "\n"
            "    --download-retry-count <number>\n"
            "                         ダウンロードの最大再試行回数です。\n"
            "\n"),
    KW_TEXT("usage_proxy",
            " プロキシサーバのオプション：\n"
            "    --proxy-host <host>  HTTP(S) プロキシサーバのドメイン名または IP アドレスです。\n"
            "\n"
            "    --proxy-port <port>  プロキシサーバのポート番号です。\n"
            "\n"
            "    --proxy-user <user>  プロキシサーバでの認証に使用するユーザ名を設定します。\n"
            "\n"
            "    --proxy-password <password>\n"
            "                         プロキシサーバでの認証に使用するパスワードを設定します。\n"
            "\n"),
    KW_TEXT("usage_selectors",
            " 製品とそのバージョンを選択するオプション：\n"
            "    --select-product-id <製品 id>\n"
            "                         ID で製品を選択します。製品 ID の一覧を表示するには、\n"
            "                         --show-all-releases を指定してインストーラを実行してください。この\n"
            "                         オプションは順序に依存するため、--select-release-id、\n"
            "                         --select-release-latest、または --select-release-current\n"
            "                         より前に指定する必要があります。\n"
            "\n"
            "    --select-release-id <release id>\n"
            "                         リリース ID で製品バージョンを選択します。\n"
            "\n"
            "    --select-release-latest\n"
            "                         選択したリリース階層の範囲内で、この OS で利用できる\n"
            "                         製品の最新バージョンを\n"
            "                         選択します。\n"
            "\n"
            "    --select-release-current\n"
            "                         インストールされている製品バージョンを選択します。\n"
            "\n"
            "    --tier <tiers>       指定した、カンマで区切られたリリース階層の\n"
            "                         バージョンだけを表示して選択します。\n"
            "                         例：\n"
            "                           --tier stable,release,testing\n"
            "\n"
            "    --all-versions       リリース階層でバージョンを絞り込みません。Korvu\n"
            "                         インストーラのバージョン 3.11 以降、すべての製品バージョンは\n"
            "                         1 つ以上のリリース階層に属します。デフォルトでは、階層\n"
            "                         \"stable,release,current\" の最新バージョンと\n"
            "                         インストール済みのバージョンだけが表示されます。\n"
            "\n"),
    KW_TEXT("usage_install",
            " 製品とコンポーネントのインストールのオプション：\n"
            "    --installation-type <type name>\n"
            "                         定義済みのコンポーネントセットをインストールします。製品の\n"
            "                         初回インストールにのみ使用してください。\n"
            "                         例：\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n"
            "\n"
            "    --install-component <コンポーネント id>\n"
            "                         指定したコンポーネントをインストールします。一覧に指定したすべての\n"
            "                         コンポーネントを含めて製品を初めてインストールする場合、または\n"
            "                         インストール済みの製品にコンポーネントを追加する場合に使用します。\n"
            "                         例：\n"
            "                           panel、phpgroup、web-hosting コンポーネントを含めて\n"
            "                           Korvu 12.5.30 をインストールする：\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           インストール済みの Korvu に java コンポーネントを追加する：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n"
            "\n"
            "    --set-option <setting_name>=<setting_value>\n"
            "                         コンポーネントの設定を変更します。使用できる設定を表示するには、\n"
            "                         --show-options を指定してインストーラを実行してください。\n"
            "\n"),
    KW_TEXT("usage_remove",
            " 製品とコンポーネントの削除のオプション：\n"
            "    --remove-component <コンポーネント id>\n"
            "                         指定したコンポーネントを削除します。\n"
            "                         例：\n"
            "                           horde コンポーネントを削除する：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component horde\n"
            "                           qmail を postfix に置き換える：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n"
            "\n"
            "    --remove-everything  選択したバージョンのすべてのコンポーネントを削除します。これにより\n"
            "                         製品はアンインストールされます。\n"
            "                         例：\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --remove-everything\n"
            "\n"),
    KW_TEXT("usage_upgrade",
            " 製品の更新とアップグレードのオプション：\n"
            "    --upgrade-installed-components\n"
            "                         選択した製品バージョンのインストール済みコンポーネントを\n"
            "                         更新またはアップグレードします。\n"
            "                         例：\n"
            "                           インストール済みバージョンの最新のアップデートをインストールする：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           Korvu 12.5.30 へアップグレードする：\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n"
            "\n"
            "    --reinstall-patch    選択した製品を更新する際に、その製品のパッチを\n"
            "                         強制的に再インストールします。\n"
            "                         例：\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n"
            "\n"),
    KW_TEXT("usage_no_warn",
            " 警告を抑止するオプション：\n"
            "    --no-space-check     ディスクの空き容量が不足していてもインストールします。\n"
            "\n"
            "    --skip-components-check\n"
            "                         アップグレード前のチェックを含め、環境検証スクリプトを\n"
            "                         実行しません。無人モードで使用してください。\n"
            "\n"),
    KW_TEXT("usage_list",
            " インストールソースで利用できるエンティティを一覧表示するオプション：\n"
            "    --show-releases      この OS で利用できる製品バージョンを、リリース ID、\n"
            "                         説明、階層とともに表示します。1 列目は\n"
            "                         --select-product-id に指定する製品 ID、2 列目は\n"
            "                         --select-release-id に指定するリリース ID で、\n"
            "                         階層は --tier に指定できます。\n"
            "\n"
            "    --show-all-releases  インストールソースのすべての製品バージョンを\n"
            "                         同じ形式で表示します。\n"
            "\n"
            "    --show-os-list       インストールソースがサポートする OS を\n"
            "                         表示します。\n"
            "\n"
            "    --show-installation-types\n"
            "                         選択した製品バージョンのインストールタイプを\n"
            "                         表示します。\n"
            "\n"
            "    --show-components    コンポーネントの名前、インストール状態、説明を\n"
            "                         表示します。これらの名前は --install-component\n"
            "                         と --remove-component に使用します。\n"
            "\n"
            "    --show-options       --show-components と組み合わせてのみ使用します。\n"
            "                         コンポーネントのインストール設定を表示します。\n"
            "\n"
            "    --show-packages      操作を実行しません。代わりに、インストール、更新、\n"
            "                         削除されるパッケージを、それぞれ\n"
            "                         [I]、[U]、[R] というマーク付きで表示します。\n"
            "\n"),
    KW_TEXT("usage_automation",
            " 他のソフトウェアとの連携とアップデートの自動化のオプション：\n"
            "    --enable-xml-output  すべての出力を XML 形式にします。このモードでは、終了コードは\n"
            "                         常に 0 で、すべてのエラーは XML 内で報告されます。\n"
            "\n"
            "    --query-status       Korvu インストーラが動作中かどうかを知らせます。動作中は応答が\n"
            "                         \"BUSY:\" で始まり（XML のステータスは \"query_busy\"）、\n"
            "                         終了コードはどちらの場合も 0 です。\n"
            "\n"
            "    --check-updates      インストール済みのバージョンを更新またはアップグレードできる\n"
            "                         リリースを表示します。\n"
            "                         例：\n"
            "                           --select-product-id korvu --check-updates\n"
            "\n"
            "    --no-daemon          インストールをフォアグラウンドで実行します。\n"
            "\n"),
    KW_TEXT("usage_web",
            " ウェブインターフェースのオプション：\n"
            "    --web-interface      ウェブベースのインストールウィザードをウェブブラウザで開きます。\n"
            "\n"
            "    --ssl-cert <file.pem>\n"
            "                         指定したファイルの証明書で\n"
            "                         接続を保護します。\n"
            "\n"
            "    --without-ssl        ウェブベースのウィザードへの接続を保護しません。\n"
            "\n"),
    KW_TEXT("usage_override",
            " 検出された OS 環境を上書きするオプション：\n"
            "    --override-os-name <arg>\n"
            "                         検出された OS 名を上書きします。\n"
            "\n"
            "    --override-os-vendor <arg>\n"
            "                         検出された OS ベンダーを上書きします。\n"
            "\n"
            "    --override-os-version <arg>\n"
            "                         検出された OS バージョンを上書きします。\n"
            "\n"
            "    --override-os-arch <arg>\n"
            "                         検出された OS アーキテクチャを上書きします。\n"
            "\n"
            "    --override-environment <arg>\n"
            "                         検出された環境を上書きします。指定できる値：\n"
            "                         'dedicated' と 'qv'。\n"
            "\n"),
    KW_TEXT("usage_console",
            " インタラクティブコンソール・ユーザインターフェースのオプション：\n"
            "    --no-clear           ウィザードページを移動する際に画面をクリアしません。\n"
            "\n"),
    KW_TEXT("usage_feedback",
            " フィードバック制御のオプション：\n"
            "    --enable-feedback    インストール、アップグレード、製品の使用中に発生する問題についての\n"
            "                         レポートの自動送信を開始します。以降の\n"
            "                         すべての操作に適用されます。\n"
            "\n"
            "    --disable-feedback   インストール、アップグレード、製品の使用中に発生する問題についての\n"
            "                         レポートの自動送信を停止します。以降の\n"
            "                         すべての操作に適用されます。\n"
            "\n"),
    KW_TEXT("usage_logging",
            " ログ制御のオプション：\n"
            "    --notify-email <email>\n"
            "                         Korvu インストーラがタスクを完了した後にレポートを送信する\n"
            "                         メールアドレスです。\n"
            "\n"
            "    --truncate-log       Korvu インストーラを起動するたびにログファイルをクリアします。\n"
            "\n"
            "    --separate-log       Korvu インストーラを起動するたびに新しいログファイルを使用します。\n"
            "\n"
            "    --debug              ログファイルの詳細レベルを最大にします。\n"
            "\n"),
    KW_TEXT("usage_help",
            " Korvu インストーラについての情報を得るオプション：\n"
            "    --version            Korvu インストーラのバージョンを表示します。\n"
            "\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       このヘルプページを表示します。\n"
            "\n"),
    KW_TEXT("usage_obsolete",
            " 廃止されたオプション：\n"
            "    --disable-korvu-sys-updates\n"
            "                         製品とともに提供される OS のアップデートを\n"
            "                         使用しません。\n"
            "\n"
            "    --install-everything\n"
            "                         選択したバージョンのすべてのコンポーネントをインストールします。製品に\n"
            "                         このタイプがある場合は、代わりに '--installation-type Full' を\n"
            "                         使用してください。\n"
            "\n"
            "    --mirror-os <id>     指定した OS のパッケージをミラーリングします。ミラーを\n"
            "                         設定するには、次のページで説明されているツールを使用してください：\n"
            "                           https://kb.example.com/korvu/mirror-setup\n"
            "\n"
            "    --add-source <type,priority,url[,username,environment variable with password]>\n"
            "                         repodata または directory タイプのパッケージソースを追加します。\n"
            "                         廃止：代わりにシステムのパッケージマネージャを構成してください。\n"
            "\n"
            "    --show-additional-source-types\n"
            "                         追加のパッケージソースのタイプを表示します。\n"
            "\n"
            "    --show-additional-sources\n"
            "                         追加のパッケージソースを表示します。\n"
            "\n"
            "    --disable-major-updates\n"
            "                         バッチモードではパッチのみをインストールします。デフォルトでは無効です。\n"
            "                         推奨されません。\n"
            "\n"
            "    --allow-kernel-install\n"
            "                         デフォルトでは行われないカーネルのアップグレードを許可します。\n"
            "                         新しいカーネルは古いカーネルと並べてインストールされます。\n"
            "\n"
            "    --install-system-only\n"
            "                         製品が必要とするシステムパッケージのみをインストールします。\n"
            "                         新しい製品バージョンでは、製品パッケージも\n"
            "                         常にインストールされます。\n"
            "\n"),
    KW_TEXT("usage_end",
            "コマンドベースのインターフェースについては、'installer help' を参照してください。\n"
            "このコマンドが失敗する場合は、最新バージョンの Korvu インストーラを次の場所からダウンロードしてください：\n"
            "https://www.example.com/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "使用方法：installer COMMAND [OPTIONS]\n"
            "\n"
            "Korvu をインストール、更新、またはアップグレードします。\n"
            "コマンドを指定しない場合、Korvu インストーラはインタラクティブモードで起動します。\n"
            "\n"
            "コマンド：\n"
            "    list      利用できる製品、リリース、コンポーネント、またはプリセットを表示\n"
            "    list-all  すべての製品とリリースを表示\n"
            "    install   製品をインストール\n"
            "    update    インストール済みの製品を更新\n"
            "    add       インストール済みの製品にコンポーネントを追加\n"
            "    remove    インストール済みの製品からコンポーネントを削除\n"
            "    upgrade   インストール済みの製品をアップグレード\n"
            "    version   Korvu インストーラのバージョン情報を表示\n"
            "    help      指定したコマンドのヘルプを表示、またはすべてのコマンドを一覧表示\n"
            "\n"
            "特定のコマンドについての詳細は、'installer help COMMAND' を参照してください。\n"
            "拡張されたオプションベースのインターフェースについては、'installer --help-options' を参照してください。\n"),
    KW_TEXT("usage_cmd_prefix", "使用方法：installer "),
    KW_TEXT("usage_cmd_version", "Korvu インストーラのバージョン情報を表示します。"),
    KW_TEXT("usage_cmd_help", "指定したコマンドのヘルプを表示するか、すべてのコマンドを一覧表示します。"),
    KW_TEXT("usage_cmd_list_all", "インストールソースから利用できるすべての製品とリリースを一覧表示します。"),
    KW_TEXT("usage_cmd_list", "現在の OS で利用できるエンティティ（製品、リリース、コンポーネント、またはプリセット）を一覧表示します。"),
    KW_TEXT("usage_cmd_list_tail",
            "例：\n"
            "  利用できる製品を一覧表示する：\n"
            "    list\n"
            "  デフォルトの階層で利用できる最新の Korvu リリースを一覧表示する：\n"
            "    list %1%\n"
            "  利用できるすべての Korvu リリースを一覧表示する：\n"
            "    list %1% all\n"
            "  利用できる最新の Korvu プレビューリリース（「テスト」階層）を一覧表示する：\n"
            "    list %1% testing\n"
            "  Korvu %2% のコンポーネントを一覧表示する（製品 ID とバージョンで選択）：\n"
            "    list %1% %2%\n"
            "  Korvu %2% のインストールプリセットを一覧表示する（リリース ID で選択）：\n"
            "    list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "特定のコンポーネントセットを使用して製品をインストールします。"),
    KW_TEXT("usage_cmd_install_tail",
            "例：\n"
            "  一般に提供されている最新の Korvu リリースの推奨コンポーネントセットを\n"
            "  インストールする：\n"
            "    install\n"
            "  利用できる最新の Korvu プレビューリリースをインストールする：\n"
            "    install testing\n"
            "  Korvu %2% をインストールする（バージョンで選択）：\n"
            "    install %1% %2%\n"
            "  Java サポートと Horde ウェブメールを除いた Korvu コンポーネントの完全セットをインストールする\n"
            "  （リリースは ID で選択）：\n"
            "    install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "インストール済みの製品をアップグレードします。"),
    KW_TEXT("usage_cmd_upgrade_tail",
            "例：\n"
            "  Korvu %2% へアップグレードする（製品 ID とバージョンで選択）：\n"
            "    upgrade %1% %2%\n"
            "  Korvu %2% へアップグレードする（リリース ID で選択）：\n"
            "    upgrade %3%\n"
            "  使用可能な最新の「安定」Korvu リリースへアップグレードする：\n"
            "    upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "インストール済みの製品を更新し、最新のパッチバージョンを適用します。"),
    KW_TEXT("usage_cmd_update_tail",
            "例：\n"
            "  インストール済みのすべての製品について、利用できる最新のアップデートをインストールする：\n"
            "    update\n"
            "  Korvu のインストールを更新し、最新のパッチバージョンを適用する：\n"
            "    update %1%\n"
            "  Korvu を更新し、最新のパッチバージョンを再インストールする：\n"
            "    update %1% --repatch\n"
            "  Korvu のアップデートのみをインストールし、可能であれば Korvu が管理するほかのサービスは更新しない\n"
            "  （'%1%' 製品にのみ適用）：\n"
            "    update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "インストール済みの製品にコンポーネントを追加します。"),
    KW_TEXT("usage_cmd_remove", "インストール済みの製品からコンポーネントを削除します。"),
    KW_TEXT("usage_cmd_add_remove_tail", "インストールされている製品が 1 つだけの場合を除き、PRODUCT を指定する必要があります。\n"),
    KW_TEXT("usage_selector",
            "各 SELECTOR は次のいずれかです：\n"
            "  製品 ID          例：'%1%'\n"
            "  リリース階層     例：'stable'、階層で絞り込まない場合は 'all'\n"
            "  リリースバージョン 例：'%2%'\n"
            "  リリース ID      例：'%3%'\n"
            "\n"
            "有効なセレクタを確認するには、'list' コマンドを使用してください。\n"),
    KW_TEXT("usage_components",
            "COMPONENTS を受け付けるオプションには複数の値を指定できます。\n"
            "次の使用例はすべて有効です：\n"
            "  --components postfix --components dovecot\n"
            "  --components postfix dovecot\n"
            "  --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODUCT は製品 ID セレクタです（例：'%1%'）。\n"
            "有効な製品 ID を確認するには、'list' コマンドを使用してください。\n"),
    KW_TEXT("usage_verbose", "使用できるオプションの完全な一覧を表示するには、コマンドラインに '--verbose' または '-v' を追加してください。"),
    KW_TEXT("usage_hdr_command_opts", "コマンドのオプション"),
    KW_TEXT("usage_hdr_general_opts", "一般オプション"),
    KW_TEXT("usage_hdr_download_opts", "ダウンロードのオプション"),
    KW_TEXT("usage_hdr_proxy_opts", "プロキシのオプション"),
    KW_TEXT("usage_hdr_patch_opts", "パッチ適用のオプション"),
    KW_TEXT("usage_hdr_skip_opts", "動作の一部を無効にするオプション"),
    KW_TEXT("usage_hdr_env_opts", "検出された OS 環境を上書きするオプション"),
    KW_TEXT("usage_opt_source", "インストールソース：ミラーの URL、または最上位の products.inf3 ファイルを含むディレクトリへの絶対パス"),
    KW_TEXT("usage_opt_target", "一時的にダウンロードしたファイルを保存するディレクトリ"),
    KW_TEXT("usage_opt_tries", "ダウンロード操作の最大再試行回数"),
    KW_TEXT("usage_opt_ext", "Korvu 拡張カタログのエンドポイントの URL"),
    KW_TEXT("usage_opt_proxy_host", "HTTP(S) プロキシサーバのドメイン名または IP アドレス"),
    KW_TEXT("usage_opt_proxy_port", "プロキシサーバのポート番号"),
    KW_TEXT("usage_opt_proxy_user", "プロキシサーバのユーザ名"),
    KW_TEXT("usage_opt_proxy_pass", "プロキシサーバのユーザパスワード"),
    KW_TEXT("usage_opt_repatch", "最新のパッチバージョンを強制的に再適用します"),
    KW_TEXT("usage_opt_skip_patch", "パッチを適用しません"),
    KW_TEXT("usage_opt_skip_examine", "環境と製品の状態の検証スクリプトを実行しません"),
    KW_TEXT("usage_opt_skip_gpg", "パッケージの GPG 署名を検証しません"),
    KW_TEXT("usage_opt_skip_cleanup", "終了時にパッケージリポジトリをクリーンアップしません"),
    KW_TEXT("usage_opt_no_self_upgrade", "Korvu インストーラの自己アップグレードや自己ダウングレードを許可しません"),
    KW_TEXT("usage_opt_help", "このヘルプメッセージを表示します"),
    KW_TEXT("usage_opt_xml", "出力を XML 形式にします。このモードでは、終了コードは常に 0 で、すべてのエラーは XML の一部として報告されます"),
    KW_TEXT("usage_opt_debug", "ログファイルの詳細レベルを最大にします"),
    KW_TEXT("usage_opt_truncate_log", "Korvu インストーラを起動するたびにログファイルをクリアします"),
    KW_TEXT("usage_opt_separate_log", "Korvu インストーラを起動するたびに新しいログファイルを使用します"),
    KW_TEXT("usage_opt_email", "Korvu インストーラの終了後にレポートを送信するメールアドレス"),
    KW_TEXT("usage_opt_verbose", "ヘルプメッセージをより詳細にします"),
    KW_TEXT("usage_opt_completion", "コマンドのヘルプメッセージの代わりに、機械で読み取れるオプション一覧を出力します"),
    KW_TEXT("usage_opt_override_os_name", "検出された OS 名を上書きします"),
    KW_TEXT("usage_opt_override_os_vendor", "検出された OS ベンダーを上書きします"),
    KW_TEXT("usage_opt_override_os_version", "検出された OS バージョンを上書きします"),
    KW_TEXT("usage_opt_override_os_arch", "検出された OS アーキテクチャを上書きします"),
    KW_TEXT("usage_opt_override_env", "検出された環境を上書きします（指定できる値：'dedicated'、'qv'）"),
    KW_TEXT("usage_opt_list_presets", "利用できるインストールプリセットの名前を表示します"),
    KW_TEXT("usage_opt_list_components", "利用できるコンポーネントとそのインストール状態を表示します"),
    KW_TEXT("usage_opt_list_options", "各コンポーネントで利用できるインストール設定を表示します"),
    KW_TEXT("usage_opt_dry_run", "操作を実際には実行しません。代わりに、インストール、更新、削除されるパッケージを、それぞれ [I]、[U]、[R] というマーク付きで表示します。"),
    KW_TEXT("usage_opt_install_preset", "定義済みのコンポーネントセットをインストールします。利用できるプリセットを確認するには、'list' コマンドと '--presets' オプションを使用してください"),
    KW_TEXT("usage_opt_install_with", "選択したプリセットにコンポーネントを追加します"),
    KW_TEXT("usage_opt_install_without", "選択したプリセットからコンポーネントを除外します"),
    KW_TEXT("usage_opt_install_components", "指定したコンポーネントをインストールします"),
    KW_TEXT("usage_opt_install_options", "製品コンポーネントの設定を変更します。利用できる設定を確認するには、'list' コマンドと '--options' オプションを使用してください"),
    KW_TEXT("usage_opt_update_panel_only", "Korvu のパッケージのみを更新し、可能であればサードパーティのサービスは更新しません"),
    KW_TEXT("usage_opt_addremove_components", "指定したコンポーネントを追加または削除します"),
    KW_TEXT("question_continue", "続行しますか?"),
    KW_TEXT("wizard_current_settings", "現在の設定："),
    KW_TEXT("wizard_no_item_num", "この番号の項目は一覧にありません。"),
    KW_TEXT("wizard_no_such_file", "そのようなファイルまたはディレクトリはありません"),
    KW_TEXT("yesno_retry", "「はい」の場合は Y、「いいえ」の場合は N を入力してください。"),
    KW_TEXT("message_press_enter", "（ENTER キーを押して続行）"),
    KW_TEXT("message_enter_url", "URL を入力： "),
    KW_TEXT("kernel_in_install_list", "新しいカーネルのインストールが必要です。\n"),
    KW_TEXT("kernel_update_question",
            "新しいシステムカーネルをインストールしますか？\n"
            "新しいカーネルのインストール後、システムを再起動する必要があります。"),
    KW_TEXT("wizard_legend_header", "利用できる操作："),
    KW_TEXT("wizard_legend_f_forward", "(F) 次へ進む"),
    KW_TEXT("wizard_legend_b_back", "(B) 前に戻る"),
    KW_TEXT("wizard_legend_q_quit", "(Q) インストールのキャンセル"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) 詳細設定を表示"),
    KW_TEXT("wizard_legend_a_select_all", "(A) すべて選択"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) すべて選択解除"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) 次へ進み、すべてのコンポーネントのパラメータを指定"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) 次へ進み、パラメータの設定をスキップ"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) 次へ進み、未定義のパラメータのみを指定"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) すべてのコンポーネントのパラメータを再定義"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) 入力したばかりの値を再定義"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) パッケージの一覧を表示"),
    KW_TEXT("wizard_prompt_action", "操作を選択してください"),
    KW_TEXT("wizard_prompt_action_retry", "上の凡例にある文字のいずれかを入力してください"),
    KW_TEXT("wizard_prompt_action_or_number", "操作または番号を選択してください"),
    KW_TEXT("wizard_prompt_action_or_number_retry", "番号、または上の凡例にある操作の文字を入力してください"),
    KW_TEXT("wizard_prompt_number", "番号を選択してください"),
    KW_TEXT("wizard_prompt_number_retry", "項目を選択するには、上の一覧にある番号を入力してください"),
    KW_TEXT("hello_page_hdr",
            "Korvu インストール/アップグレードウィザードが、\n"
            "インストールまたはアップグレードの手順をご案内します。"),
    KW_TEXT("hello_page_body",
            "------ 重要 ------\n"
            "\n"
            "* 製品の新規インストールは、クリーンなサーバでのみ行ってください。\n"
            "\n"
            "* Korvu をアップグレードする前に、データをバックアップしてください。\n"
            "\n"
            "* このウィザードを使用することにより、次の場所で公開されている利用条件\n"
            "  https://www.example.com/legal/terms\n"
            "  および Korvu エンドユーザ使用許諾契約に同意したものとみなされます。\n"),
    KW_TEXT("source_product_source", " 製品のインストール元： "),
    KW_TEXT("source_target_dir", " ダウンロードしたファイルの保存先： "),
    KW_TEXT("source_from_korvu", "Korvu 公式アップデートサーバ"),
    KW_TEXT("source_from_network", "その他のネットワークサイト"),
    KW_TEXT("source_from_local", "ローカルメディア"),
    KW_TEXT("proxy_no_proxy", " プロキシを使用しない。"),
    KW_TEXT("proxy_proxy_host", " 次のプロキシを使用（host:port）： "),
    KW_TEXT("proxy_no_auth", " プロキシ認証を使用しない"),
    KW_TEXT("proxy_auth", " 次のユーザとしてプロキシで認証： "),
    KW_TEXT("settings_download_retries", " ダウンロード時の最大再試行回数： "),
    KW_TEXT("settings_page_hdr", "詳細設定"),
    KW_TEXT("settings_page_body",
            "製品パッケージの場所、ダウンロードしたファイルのディレクトリ、プロキシサーバ、\n"
            "ダウンロードの設定は、コマンドラインまたは\n"
            "構成ファイルで設定できます：\n"
            "\n"
            " コマンドライン             | 構成ファイル               | 概要\n"
            " ---------------------------+----------------------------+---------------------\n"
            " --source <URL または パス> | SOURCE = <URL または パス> | インストールソース\n"
            " --target <dir>             | TARGET = <dir>             | ダウンロード先\n"
            " --proxy-host <ホスト>      | PROXY_HOST = <ホスト>      | プロキシのドメイン/IP\n"
            " --proxy-port <ポート>      | PROXY_PORT = <ポート>      | プロキシのポート番号\n"
            " --proxy-user <ユーザ>      | PROXY_USER = <ユーザ>      | プロキシのユーザ\n"
            " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | プロキシのパスワード\n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | 最大再試行回数\n"
            "\n"
            "設定を変更するには、新しい設定でインストーラを再起動してください。\n"
            "コマンドラインオプションは、'--help-options' で表示されるページで説明されています。\n"),
    KW_TEXT("settings_page_cfg", "インストーラの構成ファイルの場所： "),
    KW_TEXT("question_show_settings",
            "インストールソース、接続、またはインストーラの設定に問題がある可能性があります。\n"
            "回復できないエラーのため、インストーラを終了します。\n"
            "現在のインストーラの設定とその変更方法を表示しますか？"),
    KW_TEXT("releases_page_hdr", "インストールする製品とそのバージョンを選択してください"),
    KW_TEXT("releases_page_body", "次の製品バージョンを利用できます："),
    KW_TEXT("releases_no_avail",
            "お使いの OS\n"
            "\"%s\" はサポートされていないため、インストールを続行できません。\n"
            "\n"
            "サポートされている OS の完全な一覧については、\n"
            "Korvu のリリースノートを参照してください。\n"),
    KW_TEXT("releases_no_selected", "製品バージョンが選択されていません。"),
    KW_TEXT("releases_upgrade_request1", "ご使用の製品バージョンは "),
    KW_TEXT("releases_upgrade_request2",
            " です。\n"
            "アップグレードしますか？"),
    KW_TEXT("insttypes_page_hdr", "インストールタイプを選択してください"),
    KW_TEXT("insttypes_page_hdr1", "%s のインストールタイプを選択してください"),
    KW_TEXT("insttypes_page_body", "製品のインストールタイプ："),
    KW_TEXT("components_page_hdr", "主要コンポーネントの一覧"),
    KW_TEXT("components_page_hdr1", "次の製品の主要コンポーネントの一覧： "),
    KW_TEXT("components_page_body1", "次の製品のコンポーネントを表示："),
    KW_TEXT("components_page_body2", "インストールする %s のコンポーネントを選択してください："),
    KW_TEXT("components_page_body3", "インストールするコンポーネントを選択してください："),
    KW_TEXT("components_page_num_selected", "%s 件（%s 件中）のコンポーネントが選択されています"),
    KW_TEXT("components_page_bottom_toggle_components", "該当するコンポーネントを切り替えるには、番号を入力してください。"),
    KW_TEXT("components_page_bottom_toggle_groups", "該当するコンポーネントを切り替えるか、グループ（<+> のマーク付き）を表示するには、番号を入力してください。"),
    KW_TEXT("components_toggle_also", "このコンポーネントの状態を切り替えるには、さらに次の操作が必要です"),
    KW_TEXT("components_install_also", "次のコンポーネントをインストールまたはアップグレードする： "),
    KW_TEXT("components_remove_also", "次のコンポーネントを削除する： "),
    KW_TEXT("components_unmark_also", "次のコンポーネントの選択を解除する： "),
    KW_TEXT("components_install_remove_them", "この操作を行いますか？"),
    KW_TEXT("components_atleast_one", "続行するには、1 つ以上のコンポーネントを選択する必要があります。"),
    KW_TEXT("components_deny_implicit_remove", "このコンポーネントを削除するには、まず暗黙的に削除できない次のコンポーネントを削除する必要があります： "),
    KW_TEXT("need_also_message", "選択したコンポーネントには、次のコンポーネントのパッケージのインストールが必要です： \n"),
    KW_TEXT("need_also_remove_message", "選択したコンポーネントには、次のコンポーネントのパッケージの削除が必要です： \n"),
    KW_TEXT("options_page_hdr", "コンポーネントパラメータの指定"),
    KW_TEXT("options_page_body1", " 件のインストール対象として選択したコンポーネントには、特定の設定を指定する必要があります。\n"),
    KW_TEXT("options_page_body2", "%s 件のコンポーネントのパラメータを設定する必要があります。"),
    KW_TEXT("options_page_body3", "ここで、質問される各パラメータを定義する必要があります。\n"),
    KW_TEXT("options_page_body4", "すべてのコンポーネントのパラメータはすでに定義されています。\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "コンポーネント '%s'：必要なすべてのパラメータが定義されました。\n"),
    KW_TEXT("options_page_body6",
            "\n"
            "\n"
            "%s) コンポーネント：%s\n"
            "\n"),
    KW_TEXT("options_select_all_IPs", "すべての IP アドレスを使用"),
    KW_TEXT("packages_page_hdr", "製品をインストールするためのシステムの準備"),
    KW_TEXT("packages_page_body_install",
            "製品が正しく機能するために必要なパッケージのうち、\n"
            "システムに見つからないものが %s 個あります。\n"),
    KW_TEXT("packages_page_body_upgrade",
            "製品をインストールするためにアップグレードが必要な\n"
            "パッケージが %s 個あります。\n"),
    KW_TEXT("packages_page_body_remove", "インストールされているが削除されるパッケージが %s 個あります。\n"),
    KW_TEXT("packages_install_kernel", "警告：新しいシステムカーネルをインストールする必要があります。"),
    KW_TEXT("packages_no_reqpackages", "選択したコンポーネントのインストールに必要な追加パッケージはありません。"),
    KW_TEXT("diskspace_page_hdr", "ディスクの空き容量を確認しています"),
    KW_TEXT("diskspace_page_required_in_dirs", "ディレクトリには次のディスク容量が必要です：\n"),
    KW_TEXT("diskspace_page_total_required", "合計必須領域：%.2f Mb、利用可能：%.2f Mb\n"),
    KW_TEXT("diskspace_page_need_free", "%.2f Mb の空き容量を確保する必要があります。\n"),
    KW_TEXT("diskspace_page_dir_required", "%s：%.2f Mb\n"),
    KW_TEXT("err_no_pagers", "警告：'less' と 'more' のどちらのユーティリティも見つかりません。"),
    KW_TEXT("select_item_number", "項目を選択するには、該当する番号を入力してください"),
    KW_TEXT("retype_password", "パスワードを再入力： "),
    KW_TEXT("ask_customer_feedback",
            "インストールやアップグレードの問題を含め、発生した問題についての情報を送信して、\n"
            "Korvu の製品向上にご協力いただけますか？"),
    KW_TEXT("Kitwright", "Korvu インストーラ"),
    KW_TEXT("download_file", "ファイルをダウンロード中 "),
    KW_TEXT("download_total_progress", "（%s / %s）"),
    KW_TEXT("download_retry_progress", " （再試行 %s / %s）"),
    KW_TEXT("download_completed", "完了しました。"),
    KW_TEXT("download_done", "終了しました。"),
    KW_TEXT("download_retry", "%s。%s 秒後に再試行します..."),
    KW_TEXT("download_all_done", "すべてのファイルがダウンロードされました。"),
    KW_TEXT("mu_patching_file", "ファイルにパッチ適用中 "),
    KW_TEXT("mu_executing", "実行中     "),
    KW_TEXT("mu_total_progress", "（%s / %s）"),
    KW_TEXT("mu_all_done", "すべてのパッチが適用されました。"),
    KW_TEXT("progress_stage_init", "Korvu インストーラが起動しました"),
    KW_TEXT("progress_stage_prep", "システムの準備中"),
    KW_TEXT("progress_stage_resolv", "パッケージの解決中"),
    KW_TEXT("progress_stage_download", "パッケージのダウンロード中"),
    KW_TEXT("process_update_yum", "Yum ユーティリティの更新を試みています..."),
    KW_TEXT("process_clean_space", "一時ファイルを削除しています..."),
    KW_TEXT("process_install_patches", "パッチをインストールしています..."),
    KW_TEXT("process_patches_installed", "パッチは正常にインストールされました。"),
    KW_TEXT("process_done", "完了"),
    KW_TEXT("process_failed", "失敗"),
    KW_TEXT("process_collecting_error_details", "エラーの詳細をログファイルに収集しています..."),
    KW_TEXT("dpkg_register_new_arch", "%s アーキテクチャのサポートを登録中"),
    KW_TEXT("process_apt_get_update", "Debian APT パッケージインデックスファイルを同期しています..."),
    KW_TEXT("process_configure_zypper_sources", "zypper のソースを構成しています..."),
    KW_TEXT("process_restore_zypper_sources", "zypper のソースを復元しています..."),
    KW_TEXT("status_not_locked", "Korvu インストーラは実行されていません。"),
    KW_TEXT("status_locked_by_another", "更新操作は別の更新プロセスによってロックされています。"),
    KW_TEXT("status_daemon_launched", "Korvu インストーラのデーモンが起動しました。"),
    KW_TEXT("status_busy", "Korvu インストーラの別のインスタンスがすでに実行中です。"),
    KW_TEXT("status_daemon_launch_error", "ウェブサーバを起動できません。Korvu インストーラのログで原因を確認してください。"),
    KW_TEXT("error_sys_stable", "一部のパッケージがインストールされませんでした。"),
    KW_TEXT("error_sys_unsure",
            "警告！一部のパッケージがインストールされませんでした。\n"
            "システムのサービスが動作するかどうかを確認してください。"),
    KW_TEXT("error_sys_broken", "注意！ソフトウェアが動作しない可能性があります。"),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "後でもう一度パッケージのインストールを試してください。"),
    KW_TEXT("error_supp_none", "この問題を解決してから、もう一度パッケージをインストールしてください。"),
    KW_TEXT("error_supp_maybe",
            "この問題を解決してから、もう一度パッケージをインストールしてください。\n"
            "ご自身で問題を解決できない場合は、製品のテクニカルサポートにお問い合わせください。"),
    KW_TEXT("error_supp_need", "製品のテクニカルサポートにお問い合わせください。"),
    KW_TEXT("error_supp_contacts",
            "テクニカルサポートには次の方法でお問い合わせいただけます：\n"
            "\n"),
    KW_TEXT("error_supp_contacts_form",
            "- 次のオンラインフォームからリクエストを送信する\n"
            "    %s\n"
            "\n"),
    KW_TEXT("error_supp_contacts_email",
            "- 次のアドレスにメールを送信する\n"
            "    %s\n"
            "\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- 次の番号に電話する\n"
            "    %s\n"
            "\n"),
    KW_TEXT("err_get_free_space", "警告：ディスクの空き容量を確認できません： "),
    KW_TEXT("err_send_mail", "警告：インストールレポートをメールで送信できませんでした。"),
    KW_TEXT("user_canceled", "ユーザによって中断されました"),
    KW_TEXT("warn_signal_after_result", "警告：実行結果の出力後に終了シグナル（番号 %s）を受け取りました。その結果は有効です。"),
    KW_TEXT("not_canceled_yet", "バックグラウンドのプロセスを停止できません。タスクは実行中です。"),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "ウェブインターフェースが開始されました。\n"
            "ブラウザで %s に進んでください。\n"
            "\n"),
    KW_TEXT("webinterface_exit_by_timeout", " 長時間操作がなかったため、Korvu インストーラは終了しました。"),
    KW_TEXT("mirroring_mode_is_deprecated",
            "警告：ミラーリング機能は、今後のバージョンの Korvu インストーラで\n"
            "削除される可能性があります。rsync ユーティリティでミラーを設定する方法については、\n"
            "次のナレッジベースの記事を参照してください：\n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "終了するには ENTER キーを押してください ..."),
    KW_TEXT("download_ext_catalog_feed", "拡張カタログのフィードをダウンロードしています..."),
    KW_TEXT("examine_presetup", "更新前のコンポーネントのチェック"),
    KW_TEXT("examine_postsetup", "更新後のコンポーネントのチェック"),
    KW_TEXT("examine_perform", "コンポーネントのチェッカーを起動しています..."),
    KW_TEXT("examine_unpassed", "コンポーネントの検証で、重要な問題が 1 つ以上見つかりました："),
    KW_TEXT("examine_skip_yesno",
            "見つかった問題を解決せずにインストールまたはアップグレードを進めると、\n"
            "データが破損する可能性があります。\n"),
    KW_TEXT("check_system_packages", "インストール済みのパッケージを確認しています... "),
    KW_TEXT("read_system_packages", "インストール済みのパッケージの情報を取得しています... "),
    KW_TEXT("hostname_check_failed",
            "ネットワークアドレス変換（NAT）を使用している場合を除き、ホスト名はサーバの正しい IP アドレスに解決される必要があります。\n"
            "\n"
            "Korvu インストーラを終了し、ホスト名の解決の問題を修正してから、\n"
            "もう一度インストールしてください。\n"
            "ホスト名のチェックをスキップしてインストールを続行することもできますが、\n"
            "その場合、インストーラはインストールの成功を保証できません。"),
    KW_TEXT("releases_reporter_no_updates", "アップデートはありません。インストール済みのコンポーネントは最新バージョンです。"),
    KW_TEXT("releases_reporter_list_empty", "適切な製品バージョンがありません。"),
    KW_TEXT("components_allready_installed",
            "製品の最新バージョンと選択したすべてのコンポーネントはすでに\n"
            "インストールされています。インストールは続行されません。"),
    KW_TEXT("system_native_pkg_managers_disabled",
            "インストール中の製品は、ネイティブのパッケージマネージャ（yum や zypper など）の\n"
            "使用をサポートしていません。\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "不要なパッケージをシステムから削除しています..."),
    KW_TEXT("install_start", "システムに変更を適用しています"),
    KW_TEXT("install_remove", "パッケージを削除中 "),
    KW_TEXT("install_install_package", "パッケージをインストール中 "),
    KW_TEXT("install_install_port", "ポートをインストール中 "),
    KW_TEXT("install_upgrade_port", "ポートをアップグレード中 "),
    KW_TEXT("install_ok", "変更は正常に適用されました。"),
    KW_TEXT("install_error", "インストール中にいくつかのエラーが発生しました。"),
    KW_TEXT("install_again",
            "お知らせ：Korvu インストーラがパッケージをインストールしている間に、新しい製品ビルドがリリースされました。\n"
            "インストールしますか？"),
    KW_TEXT("err_port_mtime", "次のポートの作成日時を取得できませんでした： "),
    KW_TEXT("err_stat_file", "ファイル %s の情報を取得できませんでした：%s"),
    KW_TEXT("err_rm_tmpdir", "警告：次の一時ディレクトリを削除できませんでした： "),
    KW_TEXT("err_read_prodsinfo", "次のファイルから製品情報を読み取れませんでした： "),
    KW_TEXT("checking_comps_status", "インストール済みの製品コンポーネントを検出しています。"),
    KW_TEXT("err_set_proxyvar", "警告：環境変数 http_proxy を設定できませんでした。"),
    KW_TEXT("checking_deps", "パッケージの依存性が解決されているかどうかを確認しています。"),
    KW_TEXT("installling_pkgs", "パッケージをインストールしています"),
    KW_TEXT("searching_need_pkgs", "インストールする必要があるパッケージを特定しています。"),
    KW_TEXT("installing_pkglist", "次のパッケージをインストールしています："),
    KW_TEXT("err_no_librpm", "エラー: librpm がないと RPM パッケージをインストールできません。"),
    KW_TEXT("err_comp_version", "エラー: 次のインストール済みコンポーネントのバージョンを検出できません： "),
    KW_TEXT("err_apt_reference",
            "警告：Korvu インストーラの構成ファイルに、APT パッケージリポジトリへの誤った参照が\n"
            "含まれています。そのため、このリポジトリはミラーリングされません。"),
    KW_TEXT("err_rc_param", "rc ファイルに不明なパラメータがあります："),
    KW_TEXT("warn_deprecated_option", "警告：コマンドラインまたは構成ファイルのオプション '%s' は廃止されています。"),
    KW_TEXT("err_chk_md5", "次のファイルのチェックサムを計算できませんでした： "),
    KW_TEXT("new_build_avail", "警告：新しい製品ビルドがサーバで利用できます。"),
    KW_TEXT("read_dir_pkglist", "次のディレクトリからパッケージの一覧を読み取っています： "),
    KW_TEXT("read_dir_pkginfo", "%s ディレクトリからパッケージの情報を読み取っています..."),
    KW_TEXT("qvagent_using", "Qovara コンテナが検出されました。QVAgent への接続を試みています..."),
    KW_TEXT("err_qvagent_connect_rsn", "警告：QVAgent に接続できませんでした： "),
    KW_TEXT("err_qvagent_connect", "警告：QVAgent に接続できませんでした。"),
    KW_TEXT("qvagent_ready", "QVAgent に正常に接続しました。"),
    KW_TEXT("no_base_ob", "警告：ベースコンポーネントの OB テンプレートがノードに見つかりませんでした。"),
    KW_TEXT("std_tmpl_detected", "警告：コンテナ内に標準テンプレートが見つかったため、OB テンプレートを使用して製品をインストールできません。"),
    KW_TEXT("installing_using_ob", "OB テンプレートを使用して、選択したコンポーネントをインストールしています。"),
    KW_TEXT("qvagent_succeed", "QVAgent がパッケージを正常にインストールしました。"),
    KW_TEXT("err_qvagent_resp", "警告：QVAgent から不正な形式の応答を受信しました。"),
    KW_TEXT("reading_node_oblist", "ノードで利用できる OB テンプレートの一覧を読み取っています..."),
    KW_TEXT("err_read_node_oblist", "警告：ノードからテンプレートの一覧を読み取れません。"),
    KW_TEXT("reading_vps_oblist", "コンテナにインストールされているテンプレートの一覧を読み取っています。"),
    KW_TEXT("oblist_to_upgrade", "コンテナ内の次のテンプレートがアップグレードされます："),
    KW_TEXT("oblist_to_install", "次のテンプレートがコンテナにインストールされます："),
    KW_TEXT("qvagent_new_packages", "次の新しいパッケージがコンテナにインストールされます："),
    KW_TEXT("ignored_hostname_chk",
            "警告：ホスト名のチェックに失敗しました。\n"
            "%s\n"
            "ネットワークアドレス変換（NAT）を使用している場合を除き、ホスト名はサーバの\n"
            "正しい IP アドレスに解決される必要があります。\n"
            "インストーラはホスト名のチェックをスキップしてインストールを続行しますが、\n"
            "製品が正しくインストールされない可能性があります。\n"),
    KW_TEXT("added_comps_by_deps", "選択したコンポーネントが必要とするため、次のコンポーネントがインストールされます："),
    KW_TEXT("removed_comps_by_deps", "インストール対象として選択したコンポーネントと競合する、または削除対象として選択したコンポーネントを必要とするため、次のコンポーネントが削除されます："),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s：依存性 \"%s\" について\n"
            "適切な解決方法が見つかりませんでした。\n"),
    KW_TEXT("err_pkg_downgrade",
            "'%s' パッケージをバージョン %s にダウングレードできません。\n"
            "バージョン %s は現在インストールされています。"),
    KW_TEXT("err_pkg_clash", "パッケージ \"%s\" と \"%s\" を同時にインストールすることはできません"),
    KW_TEXT("err_pkg_fileconfl", "ファイル \"%s\" との競合のため"),
    KW_TEXT("err_pkg_depconfl", "\"%s\" が \"%s\" と競合するため。"),
    KW_TEXT("pkg_select_reason", "パッケージ \"%s\" は、次の依存性のために選択されました："),
    KW_TEXT("pkg_select_depend", "    \"%s\"（\"%s\" から）"),
    KW_TEXT("deps_report_head", "次の原因でインストールが失敗した可能性があります："),
    KW_TEXT("deps_long_report",
            "ほかにも問題が発生しました。詳細については、\n"
            "次のログファイルを参照してください：%s\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "警告：APT ソースの一覧で CD/DVD ソースが検出されました。\n"
            "APT が CD/DVD から何かをインストールしようとすると、Korvu インストーラが応答しなくなる可能性があります。"),
    KW_TEXT("major_updates_skipped",
            "利用できるアップデートはメジャーアップデートであり、現在適用されているオプション\n"
            " --disable-major-updates によってそのようなアップデートのバッチモードでのインストールが\n"
            "禁止されているため、インストールされませんでした。\n"),
    KW_TEXT("confirm_uninstallation", "%s を削除してもよろしいですか？"),
    KW_TEXT("confirm_uninstallation_title", "%s の削除"),
    KW_TEXT("cancel_uninstallation", "削除はユーザによってキャンセルされました。"),
    KW_TEXT("confirm_reinstallation_of_old_patch", "古いパッチを再インストールしますか？"),
    KW_TEXT("warning_old_patch_is_not_reinstalled", "警告：選択したインストールソースで利用できるパッチよりも新しいパッチがインストールされています。製品コンポーネントの更新時に、利用できるパッチを再インストールしたり、インストールしなかったりすると、製品のインストールが壊れる可能性があります。更新後も製品が動作するように、最新のパッチを含むインストールソース（公式のソースなど）を指定してください。インストールをキャンセルし、最新のアップデートを含むインストールソースに切り替えることをお勧めします。"),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive", "'%s' を使用すると、古いパッチを強制的に再インストールできます。"),
    KW_TEXT("upgrade_from_not_supported_versions", "%s は %s 以前にのみアップグレードできます。最新バージョンにアップグレードするには、次の記事を参照してください：%s"),
    KW_TEXT("os_win2003_not_supported", "Windows Server 2003 は Korvu でサポートされなくなりました。ライフサイクルポリシー（https://www.example.com/legal/lifecycle-policy）に従い、より新しいバージョンの OS を使用することをお勧めします。"),
    KW_TEXT("os_win2008_not_supported_product_installed", "Windows Server 2008 は Korvu でサポートされなくなりました。ライフサイクルポリシー（https://www.example.com/legal/lifecycle-policy）に従い、より新しいバージョンの OS を使用することをお勧めします。新しい OS を搭載したサーバにデータを移行するには、https://docs.example.com/korvu/migration-guide の移行ガイドに従ってください。"),
    KW_TEXT("os_win2008_not_supported_product_not_installed", "Windows Server 2008 は Korvu でサポートされなくなりました。ライフサイクルポリシー（https://www.example.com/legal/lifecycle-policy）に従い、より新しいバージョンの OS を使用することをお勧めします。"),
    KW_TEXT("comps_no_options", "インストール設定を持つコンポーネントはありません。"),
};

// Chunk 2: the web pages.
const MessageRow chunk2[] = {
    KW_TEXT("web_caption", "Korvu インストーラ"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Korvu のインストールと更新："),
    KW_TEXT("web_intro2", "Korvu インストーラ"),
    KW_TEXT("web_language", "言語"),
    KW_TEXT("web_user_notice", "OS のユーザアカウントにログインする必要があります。このアカウントには、ソフトウェアをインストールする権限が割り当てられている必要があります。"),
    KW_TEXT("web_login", "ログイン名"),
    KW_TEXT("web_password", "パスワード"),
    KW_TEXT("web_submit_user", "ログイン"),
    KW_TEXT("web_copyright_notice", "All rights reserved."),
    KW_TEXT("web_bad_login", "ログインできません。ログイン名とパスワードを正しく入力したかどうか、およびそのユーザアカウントがシステムに存在するかどうかを確認してください。"),
    KW_TEXT("web_login_busy", "お使いのネットワークからの多数のログインが確認を待っています。数秒後にもう一度お試しください。"),
    KW_TEXT("web_wait_note", "システム構成を読み込んでいます... 数分かかる場合があります"),
    KW_TEXT("web_selfupgrade_prepare", "新しいバージョンの Korvu インストーラをダウンロードしています..."),
    KW_TEXT("web_selfupgrade_ready", "Korvu インストーラが更新されました。"),
    KW_TEXT("web_selfupgrade_autorefresh1", "このページは間もなく自動更新されます。<br>更新されない場合は、この"),
    KW_TEXT("web_selfupgrade_autorefresh2", "リンク"),
    KW_TEXT("web_selfupgrade_autorefresh3", "に進んでください。"),
    KW_TEXT("web_short_intro", "Korvu のインストールと更新"),
    KW_TEXT("web_short_or_intro", "Korvu のインストールまたはアップグレード"),
    KW_TEXT("web_summary_page", "概要"),
    KW_TEXT("web_preferences_page", "アップデートのソースとインストール設定"),
    KW_TEXT("web_ins_upg_product", "製品のインストールまたはアップグレード"),
    KW_TEXT("web_ins_upg_product_rem", "新しい製品をインストールするか、既存の製品をアップグレードします"),
    KW_TEXT("web_update_components", "コンポーネントの更新"),
    KW_TEXT("web_update_components_rem", "アップデートが利用できるコンポーネントを更新します"),
    KW_TEXT("web_add_components", "コンポーネントの追加"),
    KW_TEXT("web_add_components_rem", "インストール済みの製品にコンポーネントを追加します"),
    KW_TEXT("web_add_remove_components", "コンポーネントの追加/削除"),
    KW_TEXT("web_add_remove_components_rem", "インストール済みの製品のコンポーネントを追加/削除します"),
    KW_TEXT("web_products_summary", "製品の概要："),
    KW_TEXT("web_product_upgrade_avail", "利用できる最新バージョン："),
    KW_TEXT("web_product_update_avail", "コンポーネントのアップデートが利用できます"),
    KW_TEXT("web_product_not_installed", "未インストール"),
    KW_TEXT("web_prodversion_details", "詳細"),
    KW_TEXT("web_product_details", "製品の説明"),
    KW_TEXT("web_product_version", "バージョン"),
    KW_TEXT("web_releases_no_avail", "お使いの OS<br>（ %s ）で利用できる製品は<br>選択したソースにありません。<br><br><a href=\"preferences.html\">別のソースを使用</a>してみてください。<br>"),
    KW_TEXT("web_kitwright_using", "Korvu インストーラを使用することにより、次に同意したものとみなされます："),
    KW_TEXT("web_terms_conditions", "利用条件"),
    KW_TEXT("web_warn_server", "アップデートサーバに現在アクセスできません。そのため、利用できる製品、インストール済みの製品、アップデートについての情報は表示できず、操作も実行できません。"),
    KW_TEXT("web_try_reconnect", "再接続を試す"),
    KW_TEXT("web_warn_server_or", "、または"),
    KW_TEXT("web_check_settings", "アップデートサーバの設定を確認"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Korvu とアップデートのソース"),
    KW_TEXT("web_download_from", "インストールファイルのダウンロード元"),
    KW_TEXT("web_official_server", "Korvu 公式アップデートサーバ"),
    KW_TEXT("web_mirror_server", "ミラーサーバ"),
    KW_TEXT("web_local_media", "ローカルメディア"),
    KW_TEXT("web_storage_directory", "インストールファイルの保存先ディレクトリ"),
    KW_TEXT("web_mirror_url", ".inf3 ファイルを含むディレクトリの URL "),
    KW_TEXT("web_local_path", ".inf3 ファイルへの絶対パス "),
    KW_TEXT("web_proxy_using", "プロキシサーバを使用して接続"),
    KW_TEXT("web_proxy_address", "プロキシのアドレスとポート"),
    KW_TEXT("web_proxy_auth", "認証が必要"),
    KW_TEXT("web_freebsd_ports", "FreeBSD ポート"),
    KW_TEXT("web_ports_snapshot", "ポートのスナップショットを使用"),
    KW_TEXT("web_ports_product_sn", "製品に付属するポートのスナップショットを使用"),
    KW_TEXT("web_ports_tarball", "FreeBSD ポートコレクションの tarball の URL"),
    KW_TEXT("web_ports_unpack_dir", "ポートコレクションの展開先ディレクトリ"),
    KW_TEXT("web_ports_cvsup", "cvsup ユーティリティを使用してポートを更新"),
    KW_TEXT("web_ports_cvsup_url", "取得元 URL"),
    KW_TEXT("web_mastersite_override", "配布ファイルのデフォルトの場所を次で上書き"),
    KW_TEXT("web_mastersite_hint", "1 行に 1 つの URL またはローカルパス"),
    KW_TEXT("web_installer_settings", "インストーラの設定"),
    KW_TEXT("web_interface_language", "インターフェースの言語"),
    KW_TEXT("web_save_preferences", "保存"),
    KW_TEXT("web_discard_changes", "変更を破棄"),
    KW_TEXT("web_required_preferences", " - 必須フィールド"),
    KW_TEXT("web_bad_fields_values", "一部のフィールドに不適切な値が含まれています。適切な値を指定してください。"),
    KW_TEXT("web_field_locked_by_vendor", "このフィールドはベンダーによってロックされています。"),
    KW_TEXT("web_enable_source_edit_hint", "Korvu インストーラの構成ファイルから SOURCE オプションを削除すると、有効になります。"),
    KW_TEXT("web_source_change_hint", "クリーンインストールを行う場合や製品を別のバージョンに更新する場合を除き、インストールとアップデートのソースを変更することはお勧めしません。"),
    KW_TEXT("web_select_products", "インストールまたはアップグレードする製品を選択してください："),
    KW_TEXT("web_select_installation_types", "製品のインストールタイプを選択してください："),
    KW_TEXT("web_preview_components", "コンポーネントの選択をプレビュー"),
    KW_TEXT("web_install_version", "インストールするバージョン："),
    KW_TEXT("web_installation_type", "インストールタイプ："),
    KW_TEXT("web_upgrade_to", "アップグレード先："),
    KW_TEXT("web_continue", "続行"),
    KW_TEXT("web_back", "戻る"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues", "見つかった問題にかかわらず、続行することを確認します。"),
    KW_TEXT("web_select_checkbox_to_continue", "インストールを続行するには、チェックボックスをオンにしてください。"),
    KW_TEXT("web_cancel_installation", "インストールのキャンセル"),
    KW_TEXT("web_cancel_upgrade", "アップグレードのキャンセル"),
    KW_TEXT("web_products_allready_installed",
            "最新の製品バージョンはすでに\n"
            " インストールされています。インストールは続行されません。"),
    KW_TEXT("web_products_installed_success", "製品とコンポーネントに対するすべての操作が正常に完了しました。"),
    KW_TEXT("web_bestwith_intro", "選択した製品バージョンは、組み合わせて使用すると正しく動作しません。製品バージョンを次のように選択することをお勧めします："),
    KW_TEXT("web_bestwith_outtro", "別の製品バージョンを選択するか、［続行］をクリックして、選択した製品バージョンで続行してください。"),
    KW_TEXT("web_works_better", " は次の製品とより適切に動作します： "),
    KW_TEXT("web_instead_of", "選択した製品： "),
    KW_TEXT("web_iup_cancel_confirm", "製品インストールは終了していません。\\nキャンセルしますか？"),
    KW_TEXT("web_components_intro", "インストールまたは更新するコンポーネントを選択し、不要なコンポーネントのチェックボックスをオフにしてください。新しい製品バージョンに代替コンポーネントがある場合、現在使用しているコンポーネントにはアスタリスク（*）が付いています。"),
    KW_TEXT("web_components_add", "インストールまたは削除するコンポーネントを選択してください。コンポーネントのインストールまたは削除を取り消すには、元の状態を選択してください。"),
    KW_TEXT("web_components_update", "次に示すのは、アップデートが利用できるコンポーネントの一覧です。更新するコンポーネントを選択してください。"),
    KW_TEXT("web_components_all_select", "すべて選択"),
    KW_TEXT("web_components_all_deselect", "すべて選択解除"),
    KW_TEXT("web_show_only_installed", "未インストールのコンポーネントのみを表示"),
    KW_TEXT("web_add_components_intro", "製品コンポーネントの追加と削除"),
    KW_TEXT("web_update_components_intro", "製品コンポーネントの更新"),
    KW_TEXT("web_components_deps_intro1", "選択したコンポーネントをインストールするには、次のコンポーネントもインストールする必要があります："),
    KW_TEXT("web_components_deps_outtro", "必要なすべてのコンポーネントをインストールするには、［続行］をクリックしてください。キャンセルするには、該当するチェックボックスをオフにするか、操作の一覧で該当するオプションを選択してください。"),
    KW_TEXT("web_components_deps_remove_intro1", "次のコンポーネントは、削除しようとしているコンポーネントに依存しているか、インストールしようとしているコンポーネントと競合しています："),
    KW_TEXT("web_components_deps_remove_outtro", "変更を完了するには、依存しているコンポーネントや競合しているコンポーネントも削除するか、操作の一覧で該当するオプションを選択して個々の変更をキャンセルしてください。"),
    KW_TEXT("web_components_deps_conflict_intro", "次のコンポーネントに対するインストールまたは削除の要求が互いに競合しています："),
    KW_TEXT("web_components_deps_conflict_outro", "更新を続行する前に、すべての競合を解決する必要があります。一覧のコンポーネントの 1 つ以上の選択を解除してください。この競合を解決して［続行］をクリックすると、さらに別の競合が表示される場合があります。"),
    KW_TEXT("web_cancel_modifying", "変更のキャンセル"),
    KW_TEXT("web_cancel_updating", "更新のキャンセル"),
    KW_TEXT("web_install_product_legend1", "コンポーネントの状態： "),
    KW_TEXT("web_install_product_legend2", "インストール済み"),
    KW_TEXT("web_install_product_legend3", "アップデートあり"),
    KW_TEXT("web_install_product_legend4", "未インストール"),
    KW_TEXT("web_ac_cancel_confirm", "コンポーネントの追加または削除は終了していません。\\nキャンセルしますか？"),
    KW_TEXT("web_uc_cancel_confirm", "コンポーネントの更新は終了していません。\\nキャンセルしますか？"),
    KW_TEXT("web_components_to_be_installed", "インストール"),
    KW_TEXT("web_components_to_be_removed", "削除"),
    KW_TEXT("web_components_dropdown_leave_installed", "インストールしたままにする"),
    KW_TEXT("web_components_dropdown_delete", "削除"),
    KW_TEXT("web_components_dropdown_do_not_install", "インストールしない"),
    KW_TEXT("web_components_dropdown_to_install", "インストール"),
    KW_TEXT("web_components_uninstall_not_supported", "削除できません"),
    KW_TEXT("web_components_group_hint_selected", "（#{selected} / #{total} 件を選択済み）"),
    KW_TEXT("web_components_params", "インストールまたはアップグレードの対象として選択した一部のコンポーネントでは、特定のパラメータを指定する必要があります。すべてのフィールドが必須です。"),
    KW_TEXT("web_global_params", "選択したすべての製品の設定"),
    KW_TEXT("web_bad_param_values", "一部のフィールドが空か、不適切な値が含まれています。適切な値を指定してください。"),
    KW_TEXT("web_params_note", "すべてのフィールドが必須です"),
    KW_TEXT("web_install_cancel_confirm", "製品インストールは終了していません。\\nキャンセルしますか？"),
    KW_TEXT("web_progress_waiting", "待機しています..."),
    KW_TEXT("web_inprogress", "処理中..."),
    KW_TEXT("web_progress_caption", "処理された製品："),
    KW_TEXT("web_operations_log", "操作ログ："),
    KW_TEXT("web_progress_inactivity", "お知らせ：Korvu インストーラは、30 分間操作がないと自動的に終了します。その場合、インストーラでの作業を続けるには、インストーラを再起動する必要があります。"),
    KW_TEXT("web_err_pl_responce", "製品の一覧を取得できませんでした。"),
    KW_TEXT("web_err_pl_responce_no_root", "バックエンドからの応答が不正です：ルート要素がありません。"),
    KW_TEXT("web_err_pl_responce_wrong_root", "バックエンドからの応答が不正です：ルート要素が正しくありません。"),
    KW_TEXT("web_err_pl_responce_no_status", "バックエンドからの応答が不正です：status 属性がありません。"),
    KW_TEXT("web_err_pl_responce_no_products", "バックエンドからの応答が不正です：製品の一覧がありません。"),
    KW_TEXT("web_err_pl_responce_no_prodname", "バックエンドからの応答が不正です：製品名がありません。"),
    KW_TEXT("web_err_pl_responce_no_prodid", "バックエンドからの応答が不正です：製品 ID がありません。"),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1", "警告：このアップグレードは、以前のバージョンの Korvu をインストールしても元に戻せません。"),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2", "後で現在のバージョンを復元できるように、アップグレードする前にサーバ全体をバックアップしてください。"),
    KW_TEXT("web_customer_feedback", "インストールやアップグレードの問題、およびその他の問題が発生した場合にその情報を送信し、Korvu の製品のさらなる向上に協力します。"),
    KW_TEXT("web_confirm_reinstallation_of_old_patch", "古いパッチを再インストールします（このチェックボックスをオフにすると、パッチの再インストールはスキップされます）"),
    KW_TEXT("web_confirm_continue_upgrade", "アップグレードを続行することを確認します。"),
};

// Chunk 3: errors and the checks of component settings.
const MessageRow chunk3[] = {
    KW_TEXT("err_csv_no_quote",
            "カンマ区切りの一覧の形式が正しくありません。\n"
            "空白を含む値を指定する場合は、\n"
            "各値を二重引用符で囲んでください。"),
    KW_TEXT("err_no_debpartver", "DebVersion の &lt;line number&gt; 行目で内部エラーが発生しました"),
    KW_TEXT("err_exec_pipefail", "プロセス間の内部通信用のパイプを作成できませんでした。"),
    KW_TEXT("err_exec_forkfail", "外部コマンドを実行できませんでした：fork 操作が失敗しました。"),
    KW_TEXT("err_exec_systemfail", "外部コマンドを実行できませんでした：system() 操作が失敗しました。"),
    KW_TEXT("err_exec_execfail", "外部コマンドを実行できませんでした：exec() 操作が失敗しました。"),
    KW_TEXT("err_exec_pipenoblock", "外部コマンドの出力を読み取る際に、パイプを非ブロッキングモードに切り替えられませんでした。"),
    KW_TEXT("err_exec_pipenoread", "外部コマンドの出力を読み取れませんでした："),
    KW_TEXT("err_exec_signal", "システムから受信した未処理のシグナルのため、実行されたプロセスは終了しました。"),
    KW_TEXT("err_exec_cmd_not_found", "外部コマンド %s を実行できませんでした：コマンドが見つかりません"),
    KW_TEXT("err_empty_output", "%s ユーティリティからデータを受信しませんでした。"),
    KW_TEXT("err_lock_get", "システムエラーのため、ファイル &lt;file name&gt; をロックできませんでした。"),
    KW_TEXT("err_lock_locked", "Korvu インストーラはすでに実行中です。"),
    KW_TEXT("err_lock_file", "システムエラーのため、ファイル %s をロックできませんでした：%s"),
    KW_TEXT("err_lock_shutdown", "ファイル %s のロックを解除できません"),
    KW_TEXT("err_bad_semnum", "ファイルをロックしようとしてエラーが発生しました。Lock の .. 行目でエラーが発生しました。"),
    KW_TEXT("err_lock_failed", "ファイル %s をロックできません：%s"),
    KW_TEXT("err_unlock_failed", "ファイル %s のロックを解除できません：%s"),
    KW_TEXT("err_lock_test", "ファイル %s がロックされているかどうかを確認できません：%s"),
    KW_TEXT("err_non_digit", "数値の形式が正しくありません。"),
    KW_TEXT("err_vendor_define", "OS のベンダーを特定できません。"),
    KW_TEXT("err_opsys_define", "OS の種類を特定できないか、この OS はこのバージョンの Korvu インストーラでサポートされていません。"),
    KW_TEXT("err_define_osversion", "OS のバージョンを特定できません。"),
    KW_TEXT("err_define_os_unameversion", "カーネルの識別情報から OS のバージョンを特定できません。"),
    KW_TEXT("err_define_osarch", "OS のアーキテクチャを特定できません。"),
    KW_TEXT("err_bad_pkgtag", "Korvu インストーラの構成ファイルにエラーがあります。"),
    KW_TEXT("err_basepkg_noread", "内部エラー：readInfo() メソッドは Package クラスでサポートされていません"),
    KW_TEXT("err_cache_pkgvers", "パッケージの説明にバージョン番号がありません。"),
    KW_TEXT("err_cache_semicolon", "パッケージの説明のエントリの形式が正しくありません：2 文字目がコロンではありません。"),
    KW_TEXT("err_cache_shortline",
            "パッケージの説明の形式が正しくありません：\n"
            "いずれかの行が説明としては短すぎます。"),
    KW_TEXT("err_cache_multitag", "パッケージの説明に重複したエントリがあります。"),
    KW_TEXT("err_cache_descend", "パッケージの説明の形式が正しくありません。"),
    KW_TEXT("err_cache_unexpend", "ファイルが不完全です"),
    KW_TEXT("err_deps_nochance", "パッケージの依存性の問題のため、選択したコンポーネントをインストールできません。"),
    KW_TEXT("err_bad_deps", "パッケージの依存性の問題のため、選択したコンポーネントをインストールできません。"),
    KW_TEXT("err_deps_badpkg", "パッケージ %s がシステムから削除されるまで、インストールを続行できません。"),
    KW_TEXT("err_deps_resolve_build", "\"%s\" パッケージをインストールできません。"),
    KW_TEXT("err_deps_install_build",
            "\"%s\" の依存性（\"%s\" パッケージが\n"
            " 必要とするもの）を解決できませんでした。"),
    KW_TEXT("err_bad_regexp", "正規表現 '%s' をコンパイルできません：%s"),
    KW_TEXT("err_bad_match_arg", "インストーラの内部エラー：テキスト文字列の代わりに NULL 引数が指定されました（Regexp:match()、31 行目）。"),
    KW_TEXT("err_regexp_nomem", "正規表現を使用した検索中に、システムのメモリが不足しました。"),
    KW_TEXT("err_bad_subexpr", "関数 getNumSubexpr を呼び出せませんでした：この関数は、部分式を含む正規表現のみを受け付けます。"),
    KW_TEXT("err_bad_subexpr2", "関数 matchSub を呼び出せませんでした：この関数は、部分式を含む正規表現のみを受け付けます。"),
    KW_TEXT("err_regexp_nomem2", "正規表現を使用した検索の実行中に、システムのメモリが不足しました。"),
    KW_TEXT("err_bad_submatch", "getMatch 関数を呼び出せませんでした：この関数は、部分一致をサポートする正規表現のみを受け付けます。"),
    KW_TEXT("err_badmatch", "getMatch 関数を呼び出せませんでした：この関数は部分式をサポートしていません。部分式を使用するには matchSub 関数を使用する必要があります。"),
    KW_TEXT("err_rpm_read_config", "RPM ライブラリを初期化できませんでした。"),
    KW_TEXT("err_deb_info_brief",
            "システムにインストールされているパッケージの情報を取得できません：\n"
            "dpkg-query ユーティリティの出力を読み取れませんでした。"),
    KW_TEXT("err_deb_info_apt_cache", "apt リポジトリから %s パッケージの情報を取得できませんでした。"),
    KW_TEXT("err_pkg_info_brief",
            "システムにインストールされているパッケージの情報を取得できません：\n"
            "pkg_info ユーティリティの出力を読み取れませんでした。"),
    KW_TEXT("err_rpm_info_brief",
            "システムにインストールされているパッケージの情報を取得できません：\n"
            "rpm ユーティリティの出力を読み取れませんでした。"),
    KW_TEXT("err_rpm_info_full", "システムにインストールされているパッケージの詳細情報を取得できません："),
    KW_TEXT("err_rpm_info_full_read",
            "システムにインストールされているパッケージの詳細情報を取得できません：\n"
            "rpm ユーティリティの出力を開けませんでした。"),
    KW_TEXT("err_rpm_info_full_read_done",
            "システムにインストールされているパッケージの詳細情報を取得できません：\n"
            "rpm ユーティリティの出力を読み取れませんでした。"),
    KW_TEXT("err_msi_info_brief",
            "システムにインストールされているパッケージの情報を取得できません：\n"
            "インストール済みの MSI パッケージの一覧を読み取れませんでした。"),
    KW_TEXT("err_spsepval",
            "行 '%s' に構文エラーがあります：\n"
            "値は空白で区切る必要があります。"),
    KW_TEXT("err_empty_version", "バージョンが指定されていません。 Version、91 行目にエラーがあります。"),
    KW_TEXT("err_curl_init", "'curl' ライブラリを初期化できませんでした。"),
    KW_TEXT("err_srcs_empty", "パッケージのダウンロード元が指定されていないため、パッケージを取得できません。"),
    KW_TEXT("err_curl_setup", "パッケージをダウンロードするための 'curl' ライブラリを設定できませんでした。"),
    KW_TEXT("err_pkg_dwnld",
            "ファイル %s をダウンロードできませんでした：\n"
            "%s"),
    KW_TEXT("err_misfile", "ファイル %s が見つかりませんでした。"),
    KW_TEXT("err_source_name", "ファイル名 '%s' はインストールソース %s の外を指しています。"),
    KW_TEXT("err_download_limit", "%s のダウンロードを中止しました：ファイルが、受け入れられる上限の %s バイトを超えています。"),
    KW_TEXT("err_mk5check", "%s ファイルの MD5 checksum が、構成ファイルで指定された値と一致しません。"),
    KW_TEXT("err_malfrm_src", "追加ソースの指定が正しくありません。"),
    KW_TEXT("err_date_get", "システムの日付と時刻を取得できません。"),
    KW_TEXT("err_no_space", "ディレクトリ %s のディスクの空き容量が不足しています。"),
    KW_TEXT("err_no_space2", "ファイルをダウンロードできませんでした。ディスクの空き容量が不足している可能性があります。\n"),
    KW_TEXT("err_pkgread", "%s パッケージファイルを読み取れませんでした。"),
    KW_TEXT("err_ungzip_repodata_primary", "ファイル %s を展開できません："),
    KW_TEXT("err_repodata_badnumber", "ファイル %s の数値の形式が正しくありません、 %s。"),
    KW_TEXT("err_ungzip_repodata_filelist", "ファイル %s を展開できません："),
    KW_TEXT("err_metadata_limit", "リポジトリのメタデータファイル %s が、受け入れられる上限の %s バイトを超えています。この上限は .kitwrightrc の MAX_METADATA_SIZE で引き上げられます。"),
    KW_TEXT("err_metadata_unpack_limit", "リポジトリのメタデータファイル %s は、展開すると受け入れられる上限の %s バイトを超えます。この上限は .kitwrightrc の MAX_METADATA_SIZE で引き上げられます。"),
    KW_TEXT("err_metadata_xml", "リポジトリのメタデータファイル %s を読み取れません：%s。"),
    KW_TEXT("err_repodata_sync", "repodata 構成ファイル %s と %s に含まれるパッケージの一覧が一致しません。"),
    KW_TEXT("err_repodata_checksum", "ファイル %s（パッケージソース %s）が repomd.xml のチェックサムと一致しません。"),
    KW_TEXT("err_repodata_sync2", "repodata 構成ファイル %s と %s に含まれるパッケージの一覧が一致しません。"),
    KW_TEXT("err_repodata_depname",
            "repodata リポジトリ '%s' にエラーがあります。\n"
            "依存性の名前がありません。"),
    KW_TEXT("err_repodata_badcond", "repodata リポジトリ '%s' にエラーがあります：依存性の説明に不明な条件 '%s' があります。"),
    KW_TEXT("err_repodata_entries", "リポジトリのメタデータファイル %s を読み取れません：パッケージ '%s' の一覧に %s 個を超えるエントリがあります（一覧 %s%s）。これは 1 つのパッケージの一覧で受け入れられる最大数です。"),
    KW_TEXT("err_repodata_entry_bytes", "リポジトリのメタデータファイル %s を読み取れません：パッケージ '%s' の依存関係が %s バイトを超えています（一覧 %s%s）。これは 1 つのパッケージで受け入れられる最大値です。"),
    KW_TEXT("err_repodata_document_entries", "リポジトリのメタデータファイル %s を読み取れません：パッケージ '%s' までで依存関係のエントリが %s 個を超えています（そのパッケージの一覧 %s%s）。これは 1 つの文書で受け入れられる最大数です。"),
    KW_TEXT("err_repodata_document_bytes", "リポジトリのメタデータファイル %s を読み取れません：パッケージ '%s' までで依存関係が %s バイトを超えています（そのパッケージの一覧 %s%s）。これは 1 つの文書で受け入れられる最大値です。"),
    KW_TEXT("err_repodata_document_files", "リポジトリのメタデータファイル %s を読み取れません：パッケージ '%s' までで %s 個を超えるファイルが列挙されています%s。これは 1 つの文書で受け入れられる最大数です。"),
    KW_TEXT("err_repodata_document_versions", "リポジトリのメタデータファイル %s を読み取れません：パッケージ '%s' までで依存関係が %s 個を超える異なるバージョンを指定しています%s。これは 1 つの文書で受け入れられる最大数です。"),
    KW_TEXT("err_syscache_open", "ファイル %s を開けませんでした。"),
    KW_TEXT("err_syscache_read", "ファイル %s からパッケージの説明を読み取れませんでした。"),
    KW_TEXT("err_no_cm", "SourceSysStd の 36 行目で内部エラー：ComponentManager オブジェクトがありません。"),
    KW_TEXT("err_mkdir", "ディレクトリ %s を作成できませんでした：%s"),
    KW_TEXT("err_rmfile1", "ファイル %s はディレクトリであるため、削除できません。"),
    KW_TEXT("err_rmfile2", "ファイル %s を削除できません：%s"),
    KW_TEXT("err_rmdir", "ディレクトリ %s を削除できません：%s"),
    KW_TEXT("err_rename", "ファイル %s の名前を %s に変更できません：%s"),
    KW_TEXT("err_copy1", "ファイル %s は存在しないため、コピーできません。"),
    KW_TEXT("err_copy2", "ファイル %s をコピーできません。ディレクトリ %s は存在しますが、ファイルではありません。"),
    KW_TEXT("err_copy3", "ファイル %s を %s にコピーできません。同じ名前のファイルがすでに存在します。"),
    KW_TEXT("err_opendir", "ディレクトリ %s を開けませんでした：%s"),
    KW_TEXT("err_fileread1", "ファイル %s を開けませんでした：%s。"),
    KW_TEXT("err_filewrite1", "書き込み用にファイル %s を開けませんでした：%s。"),
    KW_TEXT("err_fileread2", "ファイル %s を読み取れませんでした：%s。"),
    KW_TEXT("err_filewrite2", "ファイル %s に書き込めませんでした：%s。"),
    KW_TEXT("err_open_missingdir", "ディレクトリ %s が見つかりませんでした。"),
    KW_TEXT("err_prodpkg_read", "製品パッケージの情報を読み取れませんでした。"),
    KW_TEXT("err_download_mkdir", "ディレクトリ %s を作成できません。"),
    KW_TEXT("err_download_dir_unsafe",
            "ディレクトリ %s では、ダウンロードしたパッケージを安全に保管できません：%s の所有者が root ではないか、他のユーザが書き込めます。\n"
            "--target オプションを使用して、root だけが書き込めるディレクトリを選択してください。"),
    KW_TEXT("err_path_link",
            "ファイル %s は書き込まれません：そのパスは、root 以外のアカウントが作成または移動できたシンボリックリンク %s を経由しています。"),
    KW_TEXT("err_std_fn_not_match_re", "パッケージファイル名 %s が正しくありません。"),
    KW_TEXT("err_util_exec", "%s ユーティリティを実行できませんでした。"),
    KW_TEXT("err_file_create", "ファイル %s を作成できません"),
    KW_TEXT("err_bad_component", "コンポーネントの説明にコンポーネント名が指定されていません。"),
    KW_TEXT("err_self_upgrade_no_md5sum", "新しい Korvu インストーラのバイナリの MD5 sum をダウンロードできません。"),
    KW_TEXT("err_selfupg_avail_ver_too_low", "ダウンロードされたバージョン %s は、選択した製品のインストールには適していません。"),
    KW_TEXT("err_unable_to_satisfy_version",
            "必要なバージョン '%s' がサーバに見つかりませんでした。\n"
            "インストールソースの構成エラーが原因である可能性があります。"),
    KW_TEXT("err_self_upgrade_failed", "必要なバージョンの Korvu インストーラを取得できません： "),
    KW_TEXT("err_unkn_comp_status", "製品コンポーネントに不明なコードが割り当てられました。"),
    KW_TEXT("err_inf3_parse",
            "ファイル %s に構文エラーがあります：\n"
            "%s"),
    KW_TEXT("err_inf3_root", "ファイル %s に XML のルート要素が見つかりませんでした"),
    KW_TEXT("err_inf3_nonprod",
            "ファイル %s に構文エラーがあります：\n"
            "ルート要素の名前が正しくありません。"),
    KW_TEXT("err_inf3_noid", "ファイル %s にルート要素の 'id' 属性が見つかりませんでした"),
    KW_TEXT("err_prod_keypkg", "ファイル %s に製品の主要パッケージの一覧が見つかりませんでした"),
    KW_TEXT("err_inf3_norel", "ファイル %s に製品のリリースバージョンの一覧がありません"),
    KW_TEXT("err_inf3_relid", "ファイル %s の %s で、リリースバージョンの 'id' 属性が見つかりませんでした"),
    KW_TEXT("err_inf3_relname", "ファイル %s の %s で、リリースバージョンの 'name' 属性が見つかりませんでした"),
    KW_TEXT("err_inf3_relver", "ファイル %s の %s で、リリースバージョンの 'version' 属性が見つかりませんでした"),
    KW_TEXT("err_inf3_upgalw", "ファイル %s の %s で、リリースバージョンの 'upgrade_allowed_from' 属性が見つかりませんでした"),
    KW_TEXT("err_inf3_vndr", "ファイル %s の %s で、ビルドの 'os_vendor' 属性が見つかりませんでした"),
    KW_TEXT("err_inf3_osname", "ファイル %s の %s で、ビルドの 'os_name' 属性が見つかりませんでした"),
    KW_TEXT("err_inf3_osver", "ファイル %s の %s で、ビルドの 'os_version' 属性が見つかりませんでした"),
    KW_TEXT("err_inf3_osarch", "ファイル %s の %s で、ビルドの 'os_arch' 属性が見つかりませんでした"),
    KW_TEXT("err_inf3_bcfg", "ファイル %s の %s で、ビルドの 'config' 属性が見つかりませんでした"),
    KW_TEXT("err_missing_attr", "属性 %s が見つかりませんでした。"),
    KW_TEXT("err_inf_fname", "ビルドの 'config' 属性が空です。"),
    KW_TEXT("err_config_parse",
            "ファイル %s に構文エラーがあります：\n"
            "%s"),
    KW_TEXT("err_binf3_build", "ファイル %s のルート要素の名前が正しくありません"),
    KW_TEXT("err_ports_file", "ファイル %s にポートアーカイブの一覧が見つかりませんでした"),
    KW_TEXT("err_binf3_comps", "ファイル %s に製品コンポーネントの一覧が見つかりませんでした"),
    KW_TEXT("err_binf3_compkey", "コンポーネント %s の主要パッケージの一覧が空です。"),
    KW_TEXT("err_binf3_nocomps2", "製品コンポーネントの一覧が空です。"),
    KW_TEXT("err_comp_instalr", "コンポーネント %s はすでにインストールされています。"),
    KW_TEXT("err_comp_uninstall_not_supported", "コンポーネント %s は削除できません。"),
    KW_TEXT("err_comp_notavail", "コンポーネント %s は利用できません。"),
    KW_TEXT("err_comp_required",
            "コンポーネント %s を除外できません：\n"
            "必須コンポーネントです。"),
    KW_TEXT("err_comprem_required",
            "コンポーネント %s を削除できません：\n"
            "必須コンポーネントです。"),
    KW_TEXT("err_no_comps_selected", "インストールするコンポーネントが指定されていません。"),
    KW_TEXT("err_no_inst_types", "インストール済みの製品のインストールタイプは選択できません。"),
    KW_TEXT("err_no_diskspace", "ディレクトリ %s のディスクの空き容量が不足しています。%s メガバイトの空き容量を確保する必要があります。"),
    KW_TEXT("err_misheaders", "Korvu インストーラの構成ファイル %s と %s に含まれるパッケージの一覧が一致しません。"),
    KW_TEXT("err_mispkg", "パッケージ %s はどのパッケージリポジトリにも見つからなかったため、インストールできません。"),
    KW_TEXT("err_incompatible_products", "製品 '%s' と '%s' を同じサーバにインストールすることはできません。"),
    KW_TEXT("err_build_incomp", "インストールしようとしたビルドバージョンは、お使いの OS に適していません。"),
    KW_TEXT("err_rel_notfound",
            "指定したリリースバージョンはサーバにありません。\n"
            "利用できるリリースバージョンを確認するには、--show-releases オプションまたは 'list' コマンドを指定して Korvu インストーラを実行してください。"),
    KW_TEXT("err_rel_notsuit", "より新しいバージョンの製品がすでにインストールされているため、選択したリリースバージョンはインストールできません。"),
    KW_TEXT("err_rel_notsupp", "選択したリリースバージョンは、お使いの OS では利用できません。"),
    KW_TEXT("err_no_prod_rel_id_advice", "インストールできる製品とその最新リリースの一覧を取得するには、--show-releases オプションまたは 'list' コマンドを指定して Korvu インストーラを実行してください。インストールソースのすべての製品とそのリリースの一覧を取得するには、--show-all-releases オプションまたは 'list-all' コマンドを使用してください。"),
    KW_TEXT("err_no_product_id", "インストールソースに ID '%s' の製品はありません。"),
    KW_TEXT("err_no_release_id", "インストールソースに、ID '%s' の製品 '%s' のリリースはありません。"),
    KW_TEXT("err_build_notfound",
            "指定した製品ビルドは利用できません。\n"
            "--mirror-os オプションを使用して別のビルドを指定してください。"),
    KW_TEXT("err_mirror_distfiles", "distfiles インデックスをダウンロードできませんでした。"),
    KW_TEXT("err_md5_pre", "ファイル %s の MD5 checksum を計算できません。"),
    KW_TEXT("err_bad_prodverfile", "製品説明ファイル %s にエラーがあります。"),
    KW_TEXT("err_bad_keypackages", "製品コンポーネント '%s' の主要パッケージの一覧を作成できませんでした。"),
    KW_TEXT("err_empty_comp", "%s コンポーネントにパッケージがありません。"),
    KW_TEXT("err_component_not_resolved", "Korvu インストーラの component.h の 47 行目で内部エラーが発生しました。"),
    KW_TEXT("err_radiogroup_multiselect", "コンポーネント %s と %s は同じラジオグループに属しているため、同時に選択することはできません。"),
    KW_TEXT("err_ext_catalog_collect_packages", "拡張カタログのパッケージを収集できませんでした：%s。"),
    KW_TEXT("err_get_port_version", "ポート %s のバージョンが見つかりませんでした。"),
    KW_TEXT("err_port_makefile", "ファイル %s/Makefile を読み取れません。"),
    KW_TEXT("err_pkg_readinfo", "パッケージ %s の説明を読み取れません。"),
    KW_TEXT("err_open_port_makefile", "ポート %s の Makefile を開けませんでした。"),
    KW_TEXT("err_port_mk_options", "ポート %s のオプションを読み取れませんでした。"),
    KW_TEXT("err_port_mk_options_file", "ポート %s のオプションファイルを読み取れませんでした。"),
    KW_TEXT("err_port_bad_option", "オプションファイル %s に正しくないオプションがあります。"),
    KW_TEXT("err_options_write", "オプションファイル %s の書き込み中にエラーが発生しました。"),
    KW_TEXT("err_pupgr_no_port", "portupgrade ユーティリティがインストールされていません。"),
    KW_TEXT("err_no_portbal", "ポートアーカイブ %s が見つかりませんでした。"),
    KW_TEXT("err_empty_portbal", "ポートアーカイブ %s は空です。"),
    KW_TEXT("err_bad_ports_url", "ポートアーカイブの URL が正しくありません：%s。\"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\" のような URL を指定してください。"),
    KW_TEXT("err_tmp_portsdir", "ポートコレクション用の一時ディレクトリ %s を作成できません。"),
    KW_TEXT("err_unpack_ports", "ポートアーカイブ %s を展開できません。"),
    KW_TEXT("err_unpack_noports", "展開したポートアーカイブに 'ports' ディレクトリが含まれていません。"),
    KW_TEXT("err_ports_makefile", "ディレクトリ %s にファイル korvu.install.mk を作成できません。"),
    KW_TEXT("err_cvsup_create", "cvsup の構成ファイル %s を作成できません。"),
    KW_TEXT("err_backup_mkconf", "ファイル /etc/make.conf をバックアップできません。"),
    KW_TEXT("err_mkconf_tune", "ファイル /etc/make.conf を変更できません。"),
    KW_TEXT("err_mkconf_tmpl_inst", "make.conf テンプレート %s が見つかりませんでした。"),
    KW_TEXT("err_sysrelease", "OS のリリース番号を検出できません。"),
    KW_TEXT("err_sysrelease2", "OS のリリース番号を検出できません。"),
    KW_TEXT("err_sysarch", "システムのアーキテクチャを検出できません。"),
    KW_TEXT("err_pktools_tmpl", "pkgtools：構成テンプレート %s が見つかりませんでした。"),
    KW_TEXT("err_pkgtools_wrt", "pkgtools：構成ファイル %s に書き込めません。"),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools：テンプレート %s に複数の置換が含まれています。"),
    KW_TEXT("err_pktools_nosubst", "pkgtools：テンプレートに置換が含まれていません。"),
    KW_TEXT("err_pim_install", "ポートからパッケージ %s をインストールできません。"),
    KW_TEXT("err_cvsuping", "cvsup ユーティリティを使用してポートコレクションを更新できませんでした"),
    KW_TEXT("err_make_idx", "ポートインデックスを構築できませんでした。"),
    KW_TEXT("err_portopt_get", "ポート %s のデフォルトのオプションを読み取れません。"),
    KW_TEXT("err_port_idx", "ポート %s がポートインデックスに見つかりませんでした。"),
    KW_TEXT("err_srclist_restore", "ファイル %s をバックアップコピーから復元できません："),
    KW_TEXT("err_srclist_backup", "ファイル %s をバックアップできません："),
    KW_TEXT("err_exec_dpkg_arch_register", "コマンド `/usr/bin/dpkg --add-architecture %s` を実行できませんでした"),
    KW_TEXT("err_dpkg_arch_register", "%s アーキテクチャを追加できません。コマンド `/usr/bin/dpkg --add-architecture %s` を手動で実行し、インストールまたはアップグレードをやり直してください。"),
    KW_TEXT("err_aptget_update_exec", "apt のキャッシュを更新できませんでした。"),
    KW_TEXT("err_apt_source_unreadable",
            "apt のダウンロード用アカウント %s は、製品のパッケージリポジトリ %s "
            "を読み取れません。インストーラがこのようなリポジトリを root として apt に読ませるのは、root "
            "以外の誰も変更できない場合だけですが、%s の所有者が root ではないか、他のユーザが書き込めます。\n"
            "%s がリポジトリを読み取れるようにする（たとえばカタログを /srv の下に置く）か、%s を root "
            "だけが所有し書き込めるようにしてください。"),
    KW_TEXT("err_apt_source_link_nowhere",
            "apt のダウンロード用アカウント %s は、製品のパッケージリポジトリ %s "
            "を読み取れません。インストーラがこのようなリポジトリを root として apt に読ませるのは、root "
            "以外の誰も変更できない場合だけですが、リンク %s "
            "の参照先が存在しません。後からそこに置かれたものを apt が root として読むことになります。\n"
            "%s がリポジトリを読み取れるようにする（たとえばカタログを /srv の下に置く）か、リンク %s "
            "を削除するか root のファイルを指すようにしてください。"),
    KW_TEXT("warn_apt_source_failed", "警告：apt は製品のパッケージリポジトリ %s を読み取れませんでした：\n%s"),
    KW_TEXT("err_no_apt", "'apt' ユーティリティがシステムに見つかりませんでした。"),
    KW_TEXT("err_debinstall", "パッケージをインストールしようとしてエラーが発生しました。"),
    KW_TEXT("err_deb_inst_exec", "パッケージのインストールコマンドを実行できませんでした。"),
    KW_TEXT("err_deb_options", "デフォルトのインストールオプションをパッケージに渡せません。"),
    KW_TEXT("err_debconf_exec", "デフォルトのインストールオプションをパッケージに渡すための debconf を実行できません。"),
    KW_TEXT("err_rmhold", "パッケージ %s を削除しないようにシステムに指示されているため、削除できません。"),
    KW_TEXT("err_downgrade",
            "システムには %s パッケージのより新しいバージョンがインストールされています。\n"
            "インストールは続行されません。\n"
            " \n"
            "OS ベンダーのサイトから最新のパッケージをインストールしたものと思われます。\n"
            "製品パッケージを正しくインストールするには、Korvu インストーラが\n"
            "ベンダーのパッケージリポジトリを参照するように設定する必要があります。そのためには、サーバの /root/ ディレクトリに\n"
            ".kitwrightrc という名前のテキストファイルを作成し、\n"
            "次の行をファイルに追加します：\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "ここで、<type> は \"repomd\" という値に、<priority> は\n"
            "1～999 の数値（999 が最高の優先度）に、<url> はベンダーの\n"
            "アップデートソースの URL に置き換えます。<username> と <password> の値は、\n"
            "ベンダーのサイトで認証が必要な場合にのみ必要です。ファイルを保存して\n"
            "テキストエディタを終了します。その後、Korvu インストーラを再度実行してください。"),
    KW_TEXT("err_hold_replace", "パッケージ %s を置き換えないようにシステムに指示されているため、置き換えられません。"),
    KW_TEXT("err_kernel_depsproblem", "カーネルパッケージをインストールできません。"),
    KW_TEXT("err_inst_rpms_cmd", "パッケージのインストール中にエラーが発生しました。"),
    KW_TEXT("err_inst_rpms_cmd_exec", "パッケージのインストールコマンドを実行できませんでした。"),
    KW_TEXT("err_inst_msh", "依存性の循環のため、シェルベースのパッケージをインストールできません。"),
    KW_TEXT("err_inst_shpkg", "%s パッケージのインストール中にエラーが発生しました。"),
    KW_TEXT("err_exec_shpkg", "パッケージのインストールコマンドを実行できませんでした。"),
    KW_TEXT("err_unkn_pkgtype", "Installer の 251 行目で内部エラー：不明なパッケージタイプです。"),
    KW_TEXT("err_rpmtrans_pipe",
            "RPM トランザクションを実行できません。\n"
            "パイプを作成できませんでした：%s"),
    KW_TEXT("err_rpmtrans_fork",
            "RPM トランザクションを実行できません。\n"
            "fork 操作を実行できませんでした：%s"),
    KW_TEXT("err_rpmtrans_noblock",
            "RPM トランザクションを実行できません。\n"
            "パイプを非ブロッキングモードに切り替えられませんでした：\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "RPM トランザクションの実行中にエラーが発生しました：\n"
            "パイプから読み取れませんでした。"),
    KW_TEXT("err_rpmtrans_sig",
            "RPM トランザクションの実行中にエラーが発生しました：\n"
            "システムから未処理のシグナルを受信しました。"),
    KW_TEXT("err_rpmtrans_failed", "パッケージのインストール中にエラーが発生しました。"),
    KW_TEXT("err_prep_group", "パッケージの依存性に問題があるため、要求されたパッケージをインストールできません。"),
    KW_TEXT("err_port_inst", "ポート %s のインストール中にエラーが発生しました。"),
    KW_TEXT("err_port_inst_exec", "ポート %s のインストールコマンドを実行できませんでした。"),
    KW_TEXT("err_unkn_pkgsys", "Installer の 144 行目で内部エラー：不明なパッケージシステムです。"),
    KW_TEXT("err_rpmdb_open", "RPM データベースを開けません。"),
    KW_TEXT("err_pkgopen", "パッケージファイルを開けなかったため、パッケージ %s をインストールできません。"),
    KW_TEXT("err_pkgread_rpmts", "パッケージヘッダを読み取れなかったため、パッケージ %s をインストールできません。"),
    KW_TEXT("err_pkg_instadd", "パッケージを RPM トランザクションに追加できなかったため、パッケージ %s をインストールできません。"),
    KW_TEXT("err_rpmtrans_check",
            "パッケージをインストールできませんでした：\n"
            "Korvu インストーラはパッケージの依存性を解決できませんでした。"),
    KW_TEXT("err_rpmtrans_err", "パッケージのインストール中にエラーが発生しました。"),
    KW_TEXT("err_pupgr_port_old", "portupgrade ユーティリティのバージョン %s は古すぎます。"),
    KW_TEXT("err_sysports_install", "システムのポートをインストールできませんでした。"),
    KW_TEXT("err_prodports_install", "製品のポートをインストールできませんでした。"),
    KW_TEXT("err_deb_initobj", "内部エラー：システムコンフィギュレータの種類に互換性がありません。"),
    KW_TEXT("err_pkginst_up2date", "up2date ユーティリティで必要なパッケージをインストールできませんでした。"),
    KW_TEXT("err_pkginst_up2date_exec", "up2date ユーティリティを実行できませんでした。"),
    KW_TEXT("err_up2date_configure_failed", "up2date ユーティリティを構成できませんでした。"),
    KW_TEXT("err_yum_not_found", "Yum ユーティリティがシステムにインストールされていません。"),
    KW_TEXT("err_yum_version_unsupported",
            "サポートされていないバージョンの Yum が検出されました（3.2.22 以降が必要です）。\n"
            "インストールは続行されません。\n"
            "システムに最新のアップデートをインストールしてから、もう一度実行してください。"),
    KW_TEXT("err_yum_no_repos", "有効な Yum リポジトリがありません。インストールできません。"),
    KW_TEXT("err_pkginst_yum", "Yum ユーティリティで必要なパッケージをインストールできませんでした。"),
    KW_TEXT("err_pkginst_yum_exec", "Yum ユーティリティを実行できませんでした。"),
    KW_TEXT("err_zypper_not_found", "Zypper ユーティリティがシステムにインストールされていません。"),
    KW_TEXT("err_zypper_version_unsupported",
            "サポートされていないバージョンの Zypper が検出されました（0.11.6 以降が必要です）。\n"
            "インストールは続行されません。\n"
            "システムに最新のアップデートをインストールしてから、もう一度実行してください。"),
    KW_TEXT("err_addrepo_zypper", "Zypper にリポジトリを追加できません"),
    KW_TEXT("err_pkginst_zypper", "Zypper ユーティリティで必要なパッケージをインストールできませんでした。"),
    KW_TEXT("err_pkginst_zypper_exec", "Zypper ユーティリティを実行できませんでした。"),
    KW_TEXT("err_installation_stopped", "インストールは続行されません"),
    KW_TEXT("err_installation_stopped_apt_error", "apg-get が次のメッセージで失敗しました："),
    KW_TEXT("err_sysconf_init", "内部エラー：関数の呼び出し順序が正しくありません。"),
    KW_TEXT("err_qvag_emptydta", "QVAgent から正しくない応答が返されました。"),
    KW_TEXT("err_qvag_error", "QVAgent で要求を処理できませんでした。"),
    KW_TEXT("err_qvag_emptysys", "QVAgent から正しくない応答が返されました。"),
    KW_TEXT("err_qvag_sendrq", "QVAgent に要求を送信できませんでした：%s。"),
    KW_TEXT("err_qvag_recvans", "QVAgent から応答を受信できませんでした：%s。"),
    KW_TEXT("err_qvag_parseans", "QVAgent から正しくない応答が返されました。"),
    KW_TEXT("err_qvag_badans", "QVAgent から正しくない応答が返されました。"),
    KW_TEXT("err_qvag_unknans", "QVAgent から正しくない応答が返されました。"),
    KW_TEXT("err_ports_no_template", "構成テンプレート %s が見つかりませんでした。"),
    KW_TEXT("err_no_pkg_local_src", "FreeBSD では、ローカルメディアからのインストールはサポートされていません。"),
    KW_TEXT("err_timezone_not_configured", "タイムゾーンファイル /etc/localtime が見つかりませんでした。tzsetup を実行してタイムゾーンを設定してください"),
    KW_TEXT("err_prep_actions_failed", "インストールの PREP アクションの実行中にエラーが発生しました（詳細はログを参照してください）。インストールはロールバックされました。"),
    KW_TEXT("err_post_actions_failed", "インストールの POST アクションの実行中にエラーが発生しました（詳細はログを参照してください）。"),
    KW_TEXT("err_examine_launch_failed", "チェックスクリプト '%s' を起動できませんでした。"),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "URL %s から拡張カタログのフィードをダウンロードできませんでした：\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "拡張カタログのフィードを解析できませんでした：%s。"),
    KW_TEXT("err_ext_catalog_feed_parse_item", "拡張カタログのフィードの項目を解析できませんでした：%s。"),
    KW_TEXT("err_undef_wmode", "main の 348 行目で内部エラー：不明な動作モードです。"),
    KW_TEXT("err_rel_nocurrent",
            "ID が '%s' の製品の現在インストールされているバージョンは、インストールソースから利用できなくなりました。\n"
            "ソフトウェアのアップデートを受け取るには、利用できる次の製品バージョンにアップグレードしてください。"),
    KW_TEXT("err_prod_nocurrent", "製品 '%s' はまだインストールされていません。"),
    KW_TEXT("err_no_command",
            "コマンドオプションが指定されていません。\n"
            "コマンドオプションの一覧を表示するには、--help-options オプションを指定して Korvu インストーラを実行してください。"),
    KW_TEXT("err_stopped_by_user", "ユーザの要求により、インストールは停止されました。 "),
    KW_TEXT("err_kern_inst",
            "この製品バージョンをインストールするには、インストーラユーティリティによるカーネルパッケージのインストールを許可する必要があります。\n"
            "そのためには、--allow-kernel-install オプションを指定してインストーラユーティリティを実行し、インストールをやり直す必要があります。"),
    KW_TEXT("err_mirr_src", "ミラーリングするリモートサーバを指定してください。"),
    KW_TEXT("err_rcfile_open", "インストーラの構成ファイル %s を読み取れません。"),
    KW_TEXT("err_mirror_order",
            "オプションの指定順序が正しくありません。\n"
            "まず --select-release-id オプションでリリースバージョンを指定し、次に --mirror-os オプションでダウンロードするビルドを指定してください。"),
    KW_TEXT("err_unkn_option", "不明なオプションが指定されました。使用しているオプションベースのインターフェースで利用できるオプションを表示するには、--help-options オプションを指定して Korvu インストーラを実行してください。"),
    KW_TEXT("err_unkn_arg",
            "コマンドラインの解析エラー：オプションの後に引数を指定することはできません。\n"
            "最後のオプションの後に次の引数が見つかりました：\n"),
    KW_TEXT("err_cmd_override",
            "オプションの組み合わせが正しくありません。\n"
            "オプション %s と %s は同時に使用できません。\n"
            "詳細については、インストーラのヘルプページを参照してください（--help-options オプションを指定して Korvu インストーラを実行します）。"),
    KW_TEXT("err_bool_val",
            "正しくない値 '%s' がパラメータ '%s' に指定されました。\n"
            "このパラメータで使用できる値は 'yes' または 'no' だけです。"),
    KW_TEXT("err_rc_syntax", "Korvu インストーラの構成ファイルに構文エラーがあります："),
    KW_TEXT("err_rc_param", "rc ファイルに不明なパラメータがあります："),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "すべての行は 'parameter_name=parameter_value' の形式である必要があります。"),
    KW_TEXT("err_options_ini_line", "コンポーネント設定ファイル %s の %s 行目に構文エラーがあります。"),
    KW_TEXT("err_rc_eqsign",
            "'%s'。\n"
            "等号（=）がありません。\n"
            "すべての行は 'parameter_name=parameter_value' の形式である必要があります。"),
    KW_TEXT("err_rc_value",
            "'%s' - パラメータの値がありません。\n"
            "すべての行は 'parameter_name=parameter_value' の形式である必要があります。"),
    KW_TEXT("err_bad_src_nargs", "パラメータは 3 つまたは 5 つ指定する必要があります。"),
    KW_TEXT("err_src_args", "追加ソースの定義が正しくありません：'%s'"),
    KW_TEXT("err_source_file_host", "ファイル URL '%s' はホスト '%s' を指しています。ファイル URL で指定できるのはこのサーバ上の場所のみです：file:/PATH、file:///PATH、file://localhost/PATH"),
    KW_TEXT("err_src_priority",
            "追加ソースが --add-source オプションを使用して正しく指定されていません。\n"
            "優先度は 1～999 の範囲内で指定する必要があります。"),
    KW_TEXT("err_src_xmlblist", "オプション --enable-xml-output と --show-os-list は同時に使用できません。"),
    KW_TEXT("err_user_lost", "Ctrl + D を押してセッションを終了しました。"),
    KW_TEXT("err_holdpkgs_list", "インストーラの構成ファイルで、HOLD_PACKAGES パラメータに正しくない値が指定されています。"),
    KW_TEXT("err_show_pkglist", "パッケージの一覧を表示できません。"),
    KW_TEXT("err_noquote_closed", "閉じ引用符が見つかりませんでした。"),
    KW_TEXT("err_chk_exclusive", "Korvu インストーラがすでに実行中かどうかを確認できませんでした。"),
    KW_TEXT("err_not_float_number", "値が数値ではありません。数字と小数点のみを使用してください。"),
    KW_TEXT("err_not_email", "メールアドレスを指定してください（例：admin@example.com）"),
    KW_TEXT("err_not_domain", "ドメイン名を指定してください（例：sub.example.com）"),
    KW_TEXT("err_not_hostname", "ドメイン名（例：host.example.com）または IP アドレスを指定してください。"),
    KW_TEXT("err_not_url", "protocol://path 形式の URL を指定してください"),
    KW_TEXT("err_passwds_missmatch", "指定したパスワードが一致しません"),
    KW_TEXT("err_ssl_strong_recomended",
            "警告：管理者パスワードが第三者に傍受されないように、ウェブベースのインストール\n"
            "ウィザードには安全な接続で接続することをお勧めします。そのためには、次のコマンドを\n"
            "実行してください：installer_file_name --web-interface --ssl-cert\n"
            "/root/my_server_cert.pem（/root/my_server_cert.pem は、Korvu への接続を保護するために\n"
            "使用する SSL 証明書ファイルのパスです）。この証明書は、認証局から購入した有効な\n"
            "SSL 証明書、または自己署名 SSL 証明書のいずれかである必要があります。\n"
            "セキュリティ上のリスクを理解しており、\n"
            "安全な接続を使用しない場合は、\n"
            "次のコマンドを実行してください：\n"
            "installer_file_name --web-interface --without-ssl\n"),
    KW_TEXT("err_param_invalid", "設定 '%s' を適用できません。値が正しくありません（%s）"),
    KW_TEXT("err_params_file_target", "ビルドの説明で指定されたパラメータファイル %s は拒否されました：\"..\" を含まない絶対パスで、ディレクトリ、シンボリックリンク、特殊ファイルのいずれでもない必要があります。"),
    KW_TEXT("param_path_not_valid", "指定したパスは有効ではありません。"),
    KW_TEXT("param_path_not_full", "指定したパスは完全なパスではありません。完全なパスを指定してください。"),
    KW_TEXT("param_path_not_directory", "指定したパスはディレクトリではありません。"),
    KW_TEXT("param_path_contains_invalid_characters", "指定したパスにサポートされていない文字が含まれています。ラテン文字のみがサポートされています。"),
    KW_TEXT("param_path_not_exists", "指定したパスは存在しません。"),
    KW_TEXT("param_password_too_short", "指定したパスワードは短すぎます。パスワードは %s 文字以上である必要があります。"),
    KW_TEXT("param_password_too_long", "指定したパスワードは長すぎます。パスワードは %s 文字以下である必要があります。"),
    KW_TEXT("param_password_contains_invalid_characters", "指定したパスワードにサポートされていない記号が含まれています。"),
    KW_TEXT("param_password_policy_not_valid", "指定したパスワードは有効ではありません。"),
    KW_TEXT("param_password_policy_too_short", "指定したパスワードはパスワードポリシーを満たしていません：短すぎます。"),
    KW_TEXT("param_password_policy_too_long", "指定したパスワードはパスワードポリシーを満たしていません：長すぎます。"),
    KW_TEXT("param_password_policy_too_simple", "指定したパスワードはパスワードポリシーを満たしていません：十分に複雑ではありません。"),
    KW_TEXT("param_password_validation_failed", "不明な理由により、指定したパスワードを検証できませんでした。"),
    KW_TEXT("err_examine_stopped",
            "\n"
            " 見つかったすべての問題を解決してから、Korvu インストーラを再度実行してください。"),
    KW_TEXT("err_custom_installation_in_non_interactive_mode", "--installation-type Custom は非対話モードでは使用できません。カスタムインストールを行うには、--install-component オプションを使用してください。"),
    KW_TEXT("err_not_root", "Korvu インストーラは root 権限で実行する必要があります。"),
    KW_TEXT("err_retry_arg", "オプション %s の引数が正しくありません：正の整数である必要があります"),
    KW_TEXT("err_no_installed_product", "システムにインストールされている製品はありません。インストールは続行されません。"),
    KW_TEXT("err_cmd_upgrade_no_smth", "'upgrade' コマンドでは、リリースを明示的に指定する必要があります。 "),
    KW_TEXT("err_cmd_upgrade_no_product", "まず、上の表または 'list' コマンドの出力から、アップグレード先の製品の ID をコマンドラインに追加してください。"),
    KW_TEXT("err_cmd_upgrade_no_release", "コマンドラインに、製品 ID とリリースバージョンの両方、またはリリース ID が指定されていることを確認してください。指定できる値については、上の表または 'list' コマンドの出力を参照してください。"),
    KW_TEXT("err_opt_conflict", "オプション '--%s' と '--%s' を同時に指定することはできません"),
    KW_TEXT("err_opt_requires", "オプション '--%s' を使用するには、オプション '--%s' を指定する必要があります"),
    KW_TEXT("err_opt_list_requires_exact_release", "オプション --presets、--components、--options を使用するには、リリース ID、または製品 ID とバージョンで正確なリリースを指定する必要があります"),
    KW_TEXT("err_opt_version_requires_prod_id", "リリースを指定するには、バージョン '%s' とともに製品 ID を指定する必要があります"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id", "バージョン '%s' のリリースが製品 '%s' に見つかりません"),
    KW_TEXT("err_opt_no_rel_id", "ID '%s' のリリースが見つかりません"),
    KW_TEXT("err_opt_only_prod_id_selector", "'%s' コマンドには製品 ID セレクタのみを指定できます。"),
    KW_TEXT("err_opt_no_installed_prods", "インストールされている製品はまだありません。まず 'install' コマンドを使用して製品をインストールしてください。"),
    KW_TEXT("err_opt_panel_only_requires_korvu", "--panel-only オプションでは製品 ID セレクタが '%s' である必要があります。指定された値：'%s'"),
    KW_TEXT("err_opt_need_prod_id", "コマンドラインに製品 ID セレクタを追加して、変更する製品を指定してください。現在インストールされている製品は次のとおりです：%s。"),
    KW_TEXT("err_opt_unknown_names", "リリース %s には、次の名前のコンポーネント、プリセット、設定はありません：%s。\n有効な名前：%s。"),
    KW_TEXT("err_pkg_left_installed", "削除を指定したコンポーネントのパッケージ %s がまだシステムに残っています（dpkg の状態 %s）。"),
    KW_TEXT("err_opt_unknown_command",
            "不明なコマンド：%s\n"
            "利用できるコマンドの一覧を表示するには、引数なしで 'help' コマンドを使用してください。"),
    KW_TEXT("err_opt_parse_add", "このコマンドで利用できるオプションの詳細については、'help %s -v' オプションを指定して Korvu インストーラを実行してください。"),
    KW_TEXT("err_opt_selector_no_match", "セレクタ '%s' は、どの製品 ID、リリース ID、リリース階層、リリースバージョンとも一致しません。 "),
    KW_TEXT("err_opt_selector_ambigous", "セレクタ '%s' はあいまいです。 "),
    KW_TEXT("err_opt_selector_use_list", "既知のエンティティを一覧表示するには、'list' コマンドまたは 'list-all' コマンドを使用してください。"),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "複数の製品を同時に選択することはできません：%s。 "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "複数のリリース ID を同時に選択することはできません：%s。 "),
    KW_TEXT("err_opt_selector_multiple_versions", "複数のバージョンを同時に選択することはできません：%s。 "),
    KW_TEXT("err_opt_selector_rel_id_and_version", "リリース ID '%s' とバージョン '%s' を同時に選択することはできません。 "),
    KW_TEXT("err_opt_selector_only_one", "コマンドラインにはそのうちの 1 つのみを指定してください。"),
    KW_TEXT("err_opt_show_options_wo_components", "--show-options オプションは --show-components と組み合わせてのみ使用します"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict", "オプション --reinstall-patch（または --repatch）と --skip-patch は同時に指定できません"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything", "--interactive-uninstall オプションは --remove-everything と組み合わせてのみ使用します"),
    KW_TEXT("err_prod_ver_already_installed", "バージョン %s の製品 '%s' はすでにインストールされています。更新するには 'update' コマンドを、追加のコンポーネントをインストールするには 'add' コマンドを使用してください。"),
    KW_TEXT("err_start_remote_monitor_server", "インストール状態を報告するサーバを起動できませんでした。"),
};

}  // namespace

// chunk1 sits in the anonymous namespace, so it has internal linkage and other files cannot name
// it; ja_JP_1 is the name through which they reach those rows. The second value is the row count,
// taken from the array instead of written by hand, so adding or deleting a KW_TEXT row above needs
// no other edit. sizeof chunk1 is the size of the whole array in bytes and sizeof chunk1[0] the
// size of one row, so an array of N rows gives N: with 3 rows of size S the division is 3S / S =
// 3. chunk1 is defined earlier in this file, so the language's in-file order of initialization
// sets it up before this table.
const MessageTable locale_tables::ja_JP_1{chunk1, sizeof chunk1 / sizeof chunk1[0]};
// This does the same for chunk2, the web-page texts, using the same sizeof division, so the count
// follows the array as rows are added or removed. The count is the number of rows and does not
// depend on what the strings hold. chunk2's strings use several placeholder forms: %s, #{selected}
// and #{total}, and a backslash followed by n, written as "\\n" in the source. That last form puts
// those two characters into the string, not a line break. Whatever reads these rows must expect
// the form each key uses; nothing in this table converts between the forms.
const MessageTable locale_tables::ja_JP_2{chunk2, sizeof chunk2 / sizeof chunk2[0]};
// This does the same for chunk3, the error texts and the setting-check texts. The key err_rc_param
// appears both here and in chunk1, and both rows carry the same Japanese text. So that key ends up
// with the same wording whichever of the two rows takes effect when ja_JP_1 and ja_JP_3 are both
// laid over the English texts. If either row's text is changed, the other row needs the same
// change, or the shown wording will depend on which of the two takes effect.
const MessageTable locale_tables::ja_JP_3{chunk3, sizeof chunk3 / sizeof chunk3[0]};

// This is a member of Messages::messages_rep and passes only ja_JP_1 to overlay, so a call reaches
// just the rows of chunk1. Those are the command-line help, wizard, progress, status and
// error-report texts. Japanese text for the web pages and for the chunk3 errors comes only through
// load_ja_JP_2 and load_ja_JP_3. The function takes no argument and returns nothing, so it gives
// no count or status back to its caller.
void Messages::messages_rep::load_ja_JP_1() { overlay(locale_tables::ja_JP_1); }
// This is the loader for chunk2, the web-page texts. It is separate from the other two, so a
// caller can lay these rows over the English texts without touching chunk1's or chunk3's keys in
// this call. Like the other loaders, it gives overlay the table object defined above, not the
// chunk2 array itself.
void Messages::messages_rep::load_ja_JP_2() { overlay(locale_tables::ja_JP_2); }
// This is the loader for chunk3, the error and setting-check texts. Its table shares the key
// err_rc_param with chunk1, and both rows hold the same text. So running this loader before or
// after load_ja_JP_1 leaves that key's Japanese wording the same.
void Messages::messages_rep::load_ja_JP_3() { overlay(locale_tables::ja_JP_3); }
